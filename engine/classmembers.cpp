/*
 * Reads the fields and methods a class declares out of unit or header text, by scanning tokens
 * rather than by parsing the language in full. DeclaredMembers picks the Pascal or the C++ reader;
 * both find the class heading with a regular expression, tokenise what follows it and walk the
 * body statement by statement, carrying the current visibility from one member to the next.
 * Parameter types of both languages are brought to the same lower-case Pascal names, so that
 * declarations can be compared across them. Line numbers count from zero, and a class whose
 * heading is not found gives no value, whereas a class with an empty body gives an empty
 * ClassMembers.
 */
#include "engine/classmembers.h"

#include "engine/cppsource.h"

#include <QHash>
#include <QRegularExpression>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

struct Token {
    QString text; // an identifier (dotted or "::"-joined names in one) or one character
    // Zero-based and relative to the text handed to Tokens; callers that tokenise only the class
    // body add the line on which that body starts.
    int line;
};

// Blanks comments and strings of Pascal text, keeping every line break, so that lines stay.
QString BlankPascal(const QString& text) {
    QString out = text;
    const qsizetype n = out.size();
    // Overwrites the half-open range from..to and leaves the length unchanged, so offsets found in
    // the blanked text are valid in the original too.
    const auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to && i < n; ++i)
            if (out[i] != u'\n')
                out[i] = u' ';
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = out[i];
        // Index of the last character to blank, inclusive. Each branch turns a failed search (-1)
        // into a small or negative number, which the check below takes as "runs to the end of the
        // text". A doubled quote needs no case of its own: 'It''s' is blanked as two strings that
        // touch.
        qsizetype end = -1;
        if (c == u'{')
            end = out.indexOf(u'}', i);
        else if (c == u'(' && i + 1 < n && out[i + 1] == u'*')
            end = out.indexOf(u"*)"_s, i + 2) + 1;
        else if (c == u'/' && i + 1 < n && out[i + 1] == u'/')
            end = out.indexOf(u'\n', i) - 1;
        else if (c == u'\'')
            end = out.indexOf(u'\'', i + 1);
        else
            continue;
        if (end < i)
            end = n - 1;
        blank(i, end + 1);
        // Continues behind the blanked part, so a brace or quote inside a comment or string does
        // not open another one.
        i = end;
    }
    return out;
}

// Identifiers (with the dots or "::" of qualified names) and single characters, with their lines.
std::vector<Token> Tokens(const QString& code) {
    // A qualified name such as System.Classes.TList or System::WideChar comes out as one token.
    // Whatever is not an identifier comes out one character at a time, so the number 10 gives two
    // tokens and "::" standing apart from a name gives two colons.
    static const QRegularExpression token(u"[A-Za-z_][\\w]*(?:(?:\\.|::)[A-Za-z_][\\w]*)*|\\S"_s);
    std::vector<Token> tokens;
    int line = 0;
    qsizetype counted = 0;
    for (auto it = token.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Counts only the line breaks since the previous match, so the whole text is walked once,
        // however many tokens there are.
        line += int(QStringView(code).sliced(counted, m.capturedStart() - counted).count(u'\n'));
        counted = m.capturedStart();
        tokens.push_back({m.captured(), line});
    }
    return tokens;
}

bool Is(const Token& token, QLatin1StringView word) {
    return token.text.compare(word, Qt::CaseInsensitive) == 0;
}

// Drops the unit or namespace qualifier: "Vcl.StdCtrls.TButton" and "Vcl::Stdctrls::TButton" both
// give "TButton"; an unqualified name comes back as it is.
QString LastSegment(const QString& name) {
    QString s = name.section(u'.', -1);
    const qsizetype colons = s.lastIndexOf(u"::"_s);
    return colons < 0 ? s : s.mid(colons + 2);
}

// The C++ names of types a handler's parameters use, as their Pascal names.
QString PascalTypeName(QString type) {
    static const QHash<QString, QString> kCppTypes = {
        {u"bool"_s, u"boolean"_s},  {u"int"_s, u"integer"_s},          {u"wchar_t"_s, u"char"_s},
        {u"widechar"_s, u"char"_s}, {u"unicodestring"_s, u"string"_s}, {u"ansistring"_s, u"ansistring"_s},
        {u"float"_s, u"single"_s},  {u"unsigned"_s, u"cardinal"_s},    {u"short"_s, u"smallint"_s},
        {u"__int64"_s, u"int64"_s}, {u"long"_s, u"integer"_s},         {u"tshiftstate"_s, u"tshiftstate"_s},
    };
    // The keys are lower case and unqualified, so the name is reduced to that form before the
    // lookup. A type that is not in the table, such as a class, keeps its reduced name: "TObject"
    // gives "tobject".
    type = LastSegment(type).toLower();
    return kCppTypes.value(type, type);
}

// Serves both languages, with or without the C++Builder underscores. No value means the word is no
// visibility word and has to be read as part of a member.
std::optional<MemberPart> PartNamed(const QString& word) {
    static const QHash<QString, MemberPart> kParts = {
        {u"published"_s, MemberPart::Published}, {u"__published"_s, MemberPart::Published},
        {u"public"_s, MemberPart::Public},       {u"automated"_s, MemberPart::Public},
        {u"protected"_s, MemberPart::Protected}, {u"private"_s, MemberPart::Private},
    };
    const auto it = kParts.constFind(word.toLower());
    return it == kParts.constEnd() ? std::nullopt : std::optional(*it);
}

// Pascal: the class body from the token after its heading to its "end".
std::optional<ClassMembers> PascalMembers(const QString& text, const QString& className) {
    const QString code = BlankPascal(text);
    // The lookaheads pass over a forward declaration ("TForm1 = class;") and a metaclass ("= class
    // of TForm1"), so the search goes on to the declaration that has a body. The ancestor list is
    // consumed with the heading and does not show up among the body's tokens.
    const QRegularExpression heading(u"\\b"_s + QRegularExpression::escape(className) +
                                         u"\\s*=\\s*class\\b(?!\\s*;)(?!\\s+of\\b)(\\s*\\([^)]*\\))?"_s,
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = heading.match(code);
    if (!match.hasMatch())
        return std::nullopt;
    ClassMembers members;
    members.line = int(QStringView(code).first(match.capturedStart()).count(u'\n'));
    const std::vector<Token> tokens = Tokens(code.mid(match.capturedEnd()));
    const int lineBase = int(QStringView(code).first(match.capturedEnd()).count(u'\n'));
    static const QStringList kDirectives = {
        u"override"_s, u"virtual"_s,   u"dynamic"_s, u"abstract"_s,   u"overload"_s, u"reintroduce"_s,
        u"message"_s,  u"stdcall"_s,   u"cdecl"_s,   u"safecall"_s,   u"register"_s, u"pascal"_s,
        u"inline"_s,   u"static"_s,    u"final"_s,   u"deprecated"_s, u"platform"_s, u"experimental"_s,
        u"default"_s,  u"nodefault"_s, u"dispid"_s,  u"library"_s,
    };
    MemberPart part = MemberPart::Published; // a form's class is compiled with RTTI: published at first
    size_t i = 0;
    const auto skipStatement = [&] {
        while (i < tokens.size() && tokens[i].text != u";"_s)
            ++i;
        // Steps past the semicolon. If the text ended before one was found, i ends up beyond
        // size(), which is why the loops test with "<" and not for equality.
        ++i;
    };
    // Directives follow a member as statements of their own ("override; stdcall;"), and some carry
    // an argument ("message WM_SIZE;"). Skipping each to its semicolon keeps them from being read
    // as the next member.
    const auto skipDirectives = [&] {
        while (i < tokens.size() && kDirectives.contains(tokens[i].text, Qt::CaseInsensitive))
            skipStatement();
    };
    int depth = 0; // nested records and classes
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        if (Is(t, "end"_L1)) {
            if (depth == 0)
                break;
            --depth;
            ++i;
            continue;
        }
        // Within a nested type only the depth is tracked. Without it the "end" of the nested type
        // would pass for the end of the class and the members after it would be lost.
        if (depth > 0) {
            if (Is(t, "record"_L1) || (Is(t, "class"_L1) && i + 1 < tokens.size() &&
                                       !Is(tokens[i + 1], "of"_L1) && tokens[i + 1].text != u";"_s))
                ++depth;
            ++i;
            continue;
        }
        // Only the word is dropped; the visibility word after it sets the part, so "strict
        // private" counts as private.
        if (Is(t, "strict"_L1)) {
            ++i;
            continue;
        }
        if (const std::optional<MemberPart> named = PartNamed(t.text)) {
            part = *named;
            ++i;
            continue;
        }
        // Only the word is skipped, so that what it introduces is read by the branches below:
        // "class procedure" becomes an ordinary method, and "type" leads on to the nested type.
        if (Is(t, "class"_L1) || Is(t, "var"_L1) || Is(t, "const"_L1) || Is(t, "type"_L1)) {
            ++i;
            continue;
        }
        if (Is(t, "procedure"_L1) || Is(t, "function"_L1) || Is(t, "constructor"_L1) ||
            Is(t, "destructor"_L1)) {
            if (i + 1 >= tokens.size())
                break;
            ClassMethod method{tokens[i + 1].text, {}, part, lineBase + tokens[i + 1].line};
            i += 2;
            // The parameter list has to be consumed before skipStatement, because the semicolons
            // between parameters would otherwise end the statement too early.
            if (i < tokens.size() && tokens[i].text == u"("_s) {
                QString params;
                int open = 1;
                for (++i; i < tokens.size() && open > 0; ++i) {
                    if (tokens[i].text == u"("_s)
                        ++open;
                    else if (tokens[i].text == u")"_s && --open == 0)
                        break;
                    // Joined with spaces, so that a modifier stays apart from its name: "(var Key:
                    // Char)" becomes " var Key : Char", which PascalParameters can split again.
                    params += u' ' + tokens[i].text;
                }
                method.parameters = PascalParameters(params);
            }
            skipStatement();
            skipDirectives();
            members.methods.push_back(method);
            continue;
        }
        if (Is(t, "property"_L1)) {
            skipStatement();
            skipDirectives();
            continue;
        }
        // "Name1, Name2: TType;" or a nested type "TInner = class ... end;".
        QStringList names;
        std::vector<int> lines;
        // Ends on the last name of the list. For "Button1, Button2: TButton;" j moves from 0 to 2,
        // the colon is token 3 and the type is token 4, that is j + 2.
        size_t j = i;
        while (j < tokens.size() && (tokens[j].text.front().isLetter() || tokens[j].text.front() == u'_')) {
            names.append(tokens[j].text);
            lines.push_back(lineBase + tokens[j].line);
            if (j + 2 < tokens.size() && tokens[j + 1].text == u","_s) {
                j += 2;
                continue;
            }
            break;
        }
        if (!names.isEmpty() && j + 2 < tokens.size() && tokens[j + 1].text == u":"_s) {
            // Only the first token of the type is kept: "TList<TButton>" is recorded as "TList",
            // and skipStatement passes over the rest.
            const QString type = LastSegment(tokens[j + 2].text);
            for (qsizetype k = 0; k < names.size(); ++k)
                members.fields.push_back({names[k], type, part, lines[size_t(k)]});
            i = j + 2;
            skipStatement();
            continue;
        }
        if (j + 2 < tokens.size() && tokens[j + 1].text == u"="_s &&
            (Is(tokens[j + 2], "record"_L1) || Is(tokens[j + 2], "interface"_L1) ||
             (Is(tokens[j + 2], "class"_L1) && j + 3 < tokens.size() && !Is(tokens[j + 3], "of"_L1) &&
              tokens[j + 3].text != u";"_s))) {
            // A nested class or record: its members are its own.
            i = j + 3;
            depth = 1;
            if (i < tokens.size() && tokens[i].text == u"("_s)
                while (i < tokens.size() && tokens[i].text != u")"_s)
                    ++i;
            continue;
        }
        // Anything else, such as a constant "Max = 5;" or a stray semicolon, is passed over. At
        // least one token is consumed here, so the outer loop always moves on.
        skipStatement();
    }
    return members;
}

// C++: the class body between its braces, statements at the body's own level.
std::optional<ClassMembers> CppMembers(const QString& text, const QString& className) {
    // Line numbers below are counted in the joined text, so they fit the source only as long as
    // CppCodeLines returns one entry for each line it is given.
    const QStringList lines = CppCodeLines(text.split(u'\n'));
    const QString code = lines.join(u'\n');
    // Words between "class" and the name, such as a PACKAGE macro, are allowed. A forward
    // declaration fails because a semicolon comes before any brace, and "class TForm2 : public
    // TForm1 {" does not match for TForm1 because the colon is no word. Unlike the Pascal heading,
    // this one is case-sensitive.
    const QRegularExpression heading(u"\\b(?:class|struct)\\s+(?:\\w+\\s+)*"_s +
                                     QRegularExpression::escape(className) + u"\\b[^;{]*\\{"_s);
    const QRegularExpressionMatch match = heading.match(code);
    if (!match.hasMatch())
        return std::nullopt;
    ClassMembers members;
    members.line = int(QStringView(code).first(match.capturedStart()).count(u'\n'));
    const int lineBase = int(QStringView(code).first(match.capturedEnd()).count(u'\n'));
    const std::vector<Token> tokens = Tokens(code.mid(match.capturedEnd()));
    MemberPart part = MemberPart::Private;
    std::vector<Token> statement;
    int braces = 0;
    // Turns the collected tokens into one method or into fields. The swap empties the statement
    // first, so whichever way this returns, the next statement starts clean.
    const auto take = [&] {
        std::vector<Token> s;
        s.swap(statement);
        if (s.empty())
            return;
        static const QStringList kSkipped = {u"__property"_s, u"typedef"_s, u"friend"_s, u"using"_s,
                                             u"enum"_s,       u"class"_s,   u"struct"_s, u"template"_s};
        if (kSkipped.contains(s.front().text))
            return;
        const auto paren = std::find_if(s.begin(), s.end(), [](const Token& t) { return t.text == u"("_s; });
        if (paren != s.end()) {
            if (paren == s.begin())
                return;
            // The name is the token just before the first parenthesis, which leaves the return
            // type and calling convention out: "void __fastcall Button1Click(TObject *Sender)"
            // gives "Button1Click".
            const Token& name = *(paren - 1);
            ClassMethod method{LastSegment(name.text), {}, part, lineBase + name.line};
            std::vector<std::vector<Token>> params(1);
            int open = 0;
            for (auto it = paren + 1; it != s.end(); ++it) {
                // Commas split parameters only at depth zero. The closing parenthesis met at depth
                // zero ends the list; an inner one just lowers the depth and stays with its
                // parameter.
                if (it->text == u"("_s)
                    ++open;
                else if (it->text == u")"_s && open-- == 0)
                    break;
                if (it->text == u","_s && open == 0)
                    params.emplace_back();
                else
                    params.back().push_back(*it);
            }
            for (const std::vector<Token>& p : params) {
                MemberParameter parameter;
                for (const Token& t : p) {
                    // The first identifier that is not a qualifier is the type; the parameter's
                    // name comes later and is ignored, as is "*". "System::WideChar &Key" gives
                    // "char" by reference, the same as Pascal's "var Key: Char".
                    if (t.text == u"&"_s)
                        parameter.byReference = true;
                    else if (parameter.type.isEmpty() && t.text.front().isLetter() && t.text != u"const"_s &&
                             t.text != u"unsigned"_s && t.text != u"signed"_s)
                        parameter.type = PascalTypeName(t.text);
                }
                // Empty parentheses leave one parameter without a type and "(void)" leaves one of
                // type void; neither is a parameter.
                if (!parameter.type.isEmpty() && parameter.type != u"void"_s)
                    method.parameters.push_back(parameter);
            }
            members.methods.push_back(method);
            return;
        }
        // "TButton *Button1, *Button2;": the type first, each declarator's last name.
        QString type;
        std::vector<Token> names;
        for (const Token& t : s) {
            if (!t.text.front().isLetter() && t.text.front() != u'_')
                continue; // "*", "&", ","
            if (t.text == u"const"_s || t.text == u"static"_s || t.text == u"mutable"_s)
                continue;
            if (type.isEmpty())
                type = LastSegment(t.text);
            else
                names.push_back(t);
        }
        for (const Token& name : names)
            members.fields.push_back({name.text, type, part, lineBase + name.line});
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.text == u"{"_s) {
            ++braces;
            continue;
        }
        if (t.text == u"}"_s) {
            if (braces == 0)
                break;
            // A semicolon after the closing brace then finds an empty statement and adds nothing.
            // A nested class or enum also ends here, and take drops it by its first word.
            if (--braces == 0)
                take(); // an inline function's body ends its statement
            continue;
        }
        if (braces > 0)
            continue;
        // An access label is a visibility word with a single colon; two colons in a row are a
        // scope operator.
        if (i + 1 < tokens.size() && tokens[i + 1].text == u":"_s &&
            (i + 2 >= tokens.size() || tokens[i + 2].text != u":"_s)) {
            if (const std::optional<MemberPart> named = PartNamed(t.text)) {
                statement.clear();
                part = *named;
                // Steps onto the colon; the loop's own increment then passes it.
                ++i;
                continue;
            }
        }
        if (t.text == u";"_s)
            take();
        else
            statement.push_back(t);
    }
    return members;
}

} // namespace

// Gives one entry for each declared name, as only the passing mode and type are kept: "X, Y:
// Integer; var Key: Char" gives integer, integer and char by reference. An untyped parameter such
// as "var Buffer" keeps its place with an empty type.
std::vector<MemberParameter> PascalParameters(const QString& text) {
    std::vector<MemberParameter> parameters;
    for (const QString& group : text.split(u';', Qt::SkipEmptyParts)) {
        QString names = group.section(u':', 0, 0).trimmed();
        // The default value is cut off at "=", so "AOwner: TComponent = nil" leaves "TComponent".
        QString type =
            group.contains(u':') ? group.section(u':', 1).section(u'=', 0, 0).trimmed() : QString();
        bool byReference = false;
        static const QRegularExpression modifier(u"^(var|out|const|constref)\\s+"_s,
                                                 QRegularExpression::CaseInsensitiveOption);
        if (const QRegularExpressionMatch m = modifier.match(names); m.hasMatch()) {
            const QString word = m.captured(1).toLower();
            // const and constref are stripped from the names like the others but do not count as
            // by reference.
            byReference = word == u"var"_s || word == u"out"_s;
            names = names.mid(m.capturedEnd());
        }
        // Only the first word of a type is compared, so "array of Integer" becomes "array".
        type = type.section(u' ', 0, 0);
        static const QHash<QString, QString> kAliases = {{u"widechar"_s, u"char"_s},
                                                         {u"unicodestring"_s, u"string"_s}};
        type = LastSegment(type).toLower();
        type = kAliases.value(type, type);
        for (const QString& name : names.split(u',', Qt::SkipEmptyParts)) {
            Q_UNUSED(name);
            parameters.push_back({byReference, type});
        }
    }
    return parameters;
}

// Compares without regard to case, for C++ classes too. The pointer leads into fields, so it lasts
// only while this object and that list stay unchanged; null when there is no such field.
const ClassField* ClassMembers::Field(const QString& name) const {
    for (const ClassField& field : fields)
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

// With overloads a published method is preferred over the others, and the last published one wins;
// if none is published, the first declared is returned. The pointer leads into methods and lasts
// as long as that list is unchanged.
const ClassMethod* ClassMembers::Method(const QString& name) const {
    const ClassMethod* found = nullptr;
    for (const ClassMethod& method : methods)
        if (method.name.compare(name, Qt::CaseInsensitive) == 0 &&
            (!found || method.part == MemberPart::Published))
            found = &method;
    return found;
}

// Every language other than Cpp is read as Pascal. No value means that no heading with a body was
// found for className.
std::optional<ClassMembers> DeclaredMembers(UnitLanguage language, const QString& declarations,
                                            const QString& className) {
    return language == UnitLanguage::Cpp ? CppMembers(declarations, className)
                                         : PascalMembers(declarations, className);
}

} // namespace engine
