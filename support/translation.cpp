/*
 * Takes a finished English message apart again and says it in the installed language, so the code
 * that throws it needs no knowledge of translation. LanguageSetting picks the language from the
 * settings file, and InstallTranslations loads the translators for it. TranslateMessage then
 * compares a message with a pattern made from each wording, translates the captured arguments the
 * same way and fills them into the translated wording. The installed translators and the name of
 * their language are kept for the process and replaced together by the next InstallTranslations.
 * Text that fits no wording comes back unchanged.
 */
#include "support/translation.h"

#include "support/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <vector>

namespace support {

namespace {

using namespace Qt::Literals::StringLiterals;

// The context for the lookup in TranslateMessage. It must equal the context written in the entries
// of kMessages, which are extracted for translation under that name; otherwise the lookup finds
// nothing and the English stays.
constexpr char kContext[] = "Messages";

// The wordings of the messages, %1.. where a name, a number or another message stands. Kept in step
// with where they are thrown; the load error tests meet them as the code words them.
constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("Messages", "Line %1: %2"),
    // Where a damaged stream was read past; the end first, as it ends the sentence.
    QT_TRANSLATE_NOOP("Messages", "%1; read on at offset %2"),
    QT_TRANSLATE_NOOP("Messages", "%1; nothing after it could be read"),
    QT_TRANSLATE_NOOP("Messages", "The stream is damaged in %1 after %2: %3"),
    QT_TRANSLATE_NOOP("Messages", "The stream is damaged in %1: %2"),
    QT_TRANSLATE_NOOP("Messages", "Error reading %1: %2"),
    QT_TRANSLATE_NOOP("Messages", "Cannot open file \"%1\". %2"),
    QT_TRANSLATE_NOOP("Messages", "Cannot read file \"%1\". %2"),
    // A version of a form that git keeps (REV:path).
    QT_TRANSLATE_NOOP("Messages", "Cannot read \"%1\". %2"),
    QT_TRANSLATE_NOOP("Messages", "Cannot read \"%1\": %2"),
    QT_TRANSLATE_NOOP("Messages", "git cannot be started: %1"),
    QT_TRANSLATE_NOOP("Messages", "git gave nothing for %1 seconds"),
    QT_TRANSLATE_NOOP("Messages", "git failed"),
    QT_TRANSLATE_NOOP("Messages", "Cannot write file \"%1\": it is the input file \"%2\"."),
    QT_TRANSLATE_NOOP("Messages", "Cannot write file \"%1\". %2"),
    QT_TRANSLATE_NOOP("Messages", "It is larger than %1 MB, the limit for a form file"),
    QT_TRANSLATE_NOOP("Messages", "The form's text is larger than %1 MB, the limit for a form"),
    QT_TRANSLATE_NOOP("Messages", "The file is empty"),
    QT_TRANSLATE_NOOP("Messages", "Invalid stream format: %1 at offset %2"),
    QT_TRANSLATE_NOOP("Messages", "unexpected end of stream"),
    QT_TRANSLATE_NOOP("Messages", "length %1 runs past the end of the stream"),
    QT_TRANSLATE_NOOP("Messages", "property name expected"),
    QT_TRANSLATE_NOOP("Messages", "class name expected"),
    QT_TRANSLATE_NOOP("Messages", "object name expected"),
    QT_TRANSLATE_NOOP("Messages", "identifier expected"),
    QT_TRANSLATE_NOOP("Messages", "a floating-point number that is none"),
    QT_TRANSLATE_NOOP("Messages", "Invalid property value"),
    QT_TRANSLATE_NOOP("Messages", "Property %1 does not exist"),
    QT_TRANSLATE_NOOP("Messages", "Property value expected"),
    QT_TRANSLATE_NOOP("Messages", "Identifier expected"),
    QT_TRANSLATE_NOOP("Messages", "Integer expected"),
    QT_TRANSLATE_NOOP("Messages", "String expected"),
    QT_TRANSLATE_NOOP("Messages", "%1 expected"),
    QT_TRANSLATE_NOOP("Messages", "Invalid floating point number"),
    QT_TRANSLATE_NOOP("Messages", "Integer out of range"),
    QT_TRANSLATE_NOOP("Messages", "Invalid hexadecimal number"),
    QT_TRANSLATE_NOOP("Messages", "Unterminated string"),
    QT_TRANSLATE_NOOP("Messages", "Invalid character code"),
    QT_TRANSLATE_NOOP("Messages", "Single value out of range"),
    QT_TRANSLATE_NOOP("Messages", "Currency value out of range"),
    QT_TRANSLATE_NOOP("Messages", "Date value out of range"),
    QT_TRANSLATE_NOOP("Messages", "Nesting deeper than %1 levels"),
    QT_TRANSLATE_NOOP("Messages", "Class %1 not found"),
    QT_TRANSLATE_NOOP("Messages", "Ancestor for '%1' not found"),
    QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("Messages", "A component named %1 already exists"),
    QT_TRANSLATE_NOOP("Messages", "unknown error"),
    // A program or resource file's forms.
    QT_TRANSLATE_NOOP("Messages",
                      "%1 is a program or resource file; its forms are named %1:NAME (--list names them)"),
    QT_TRANSLATE_NOOP("Messages", "%1 holds no form %2 (%3)"),
    QT_TRANSLATE_NOOP("Messages", "it holds no forms"),
    QT_TRANSLATE_NOOP("Messages", "its forms: %1"),
    QT_TRANSLATE_NOOP("Messages", "The file is neither a program (PE) nor a compiled resource file (.res)"),
    QT_TRANSLATE_NOOP("Messages", "%1: the form the plug-in returned cannot be drawn"),
    // The command line's.
    QT_TRANSLATE_NOOP("Messages", "unexpected argument %1"),
    QT_TRANSLATE_NOOP("Messages", "unknown option %1"),
    QT_TRANSLATE_NOOP("Messages", "%1 needs a file"),
    QT_TRANSLATE_NOOP("Messages", "%1 needs two files"),
    QT_TRANSLATE_NOOP("Messages", "%1 needs -o OUT"),
    QT_TRANSLATE_NOOP("Messages", "%1 needs SIZE FILE OUT"),
    // Before the general "needs ..., not" of the values chosen from a list.
    QT_TRANSLATE_NOOP("Messages", "%1 needs a number of processes from 1 to %2, not %3"),
    QT_TRANSLATE_NOOP("Messages", "%1 needs seconds from 1 to %2, not %3"),
    QT_TRANSLATE_NOOP("Messages", "%1 needs a size from 1 to %2 pixels, not %3"),
    QT_TRANSLATE_NOOP("Messages", "%1 needs WIDTHxHEIGHT, for example 800x600, not %2"),
    QT_TRANSLATE_NOOP("Messages", "%1 needs %2, not %3"),
    QT_TRANSLATE_NOOP("Messages", "nothing"),
    // What the system says when a file cannot be opened.
    QT_TRANSLATE_NOOP("Messages", "No such file or directory"),
    QT_TRANSLATE_NOOP("Messages", "Permission denied"),
    QT_TRANSLATE_NOOP("Messages", "Is a directory"),
};

// One entry of kMessages, prepared for recognising messages. The source is both the key for the
// translation and the text the pattern is made from, so it must stay exactly as the table words
// it.
struct Wording {
    QString source;
    QRegularExpression pattern; // the whole message, each %N a group
    std::vector<int> order;     // the %N of each group, in the order of the groups
};

// Built on the first call and kept, as compiling a pattern per wording for each message would be
// wasteful. The list keeps the order of kMessages, on which TranslateMessage relies.
const std::vector<Wording>& Wordings() {
    static const std::vector<Wording> wordings = [] {
        std::vector<Wording> list;
        // One digit only, as in Fill: both read "%10" as %1 followed by a zero, so a wording can
        // use %1 to %9.
        static const QRegularExpression placeholder(u"%(\\d)"_s);
        for (const char* message : kMessages) {
            Wording w{QString::fromUtf8(message), {}, {}};
            QString pattern = u"^"_s;
            qsizetype at = 0;
            for (auto it = placeholder.globalMatch(w.source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // Escaped, since the wordings contain dots, brackets and quotes that must match
                // literally. Escaped text adds no groups either, so group i + 1 belongs to
                // order[i].
                pattern += QRegularExpression::escape(w.source.mid(at, m.capturedStart() - at));
                // The last piece takes what is left; the others as little as fits.
                pattern += m.capturedEnd() == w.source.size() ? u"(.*)"_s : u"(.*?)"_s;
                // The placeholder's own number, not its position: a wording that names %1 twice
                // gives {1, 1}.
                w.order.push_back(m.captured(1).toInt());
                at = m.capturedEnd();
            }
            // The anchor makes the pattern cover the whole message; without it a lazy group could
            // stop early and the rest would be lost.
            pattern += QRegularExpression::escape(w.source.mid(at)) + u'$';
            // The dot matches line breaks too, so an argument of several lines is still captured.
            w.pattern = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
            list.push_back(std::move(w));
        }
        return list;
    }();
    return wordings;
}

// %1.. of text replaced by args in one pass, so that an argument's own "%1" stays.
QString Fill(const QString& text, const std::vector<QString>& args) {
    // Fill("%2: %1", {"a", "50%1"}) gives "50%1: a": inserted text goes straight to the result and
    // is not scanned again.
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int n = text[i + 1].digitValue();
            // A placeholder without an argument, or %0, is copied as it stands.
            if (n >= 1 && size_t(n) <= args.size()) {
                result += args[size_t(n - 1)];
                // Steps over the digit; the loop's own step takes the percent sign.
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// Owns the translators, as the application only keeps pointers to them. They must live as long as
// they are installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Empty until the program's own translation has been loaded, even when Qt's texts were found.
QString& InstalledName() {
    static QString language;
    return language;
}

} // namespace

// An exact comparison, letter case included; LanguageSetting lower-cases its value first.
bool IsLanguage(const QString& language) {
    for (const char* known : kLanguages)
        if (language == QLatin1StringView(known))
            return true;
    return false;
}

// The language to start with. " DE " is checked as "de"; a missing, empty or unknown value gives
// the first entry of kLanguages.
QString LanguageSetting(const QString& settingsPath) {
    const QString language =
        ReadSetting(settingsPath, u"Darstellung"_s, u"Sprache"_s, QString()).trimmed().toLower();
    return IsLanguage(language) ? language : QString::fromLatin1(kLanguages[0]);
}

// Replaces whatever was installed before; an empty language just removes it. True only when the
// program's own translation was installed, whatever became of Qt's.
bool InstallTranslations(const QString& language) {
    // Taken out of the application first, then destroyed by clear().
    for (auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    InstalledName().clear();
    if (language.isEmpty())
        return false;
    // Keeps a translator only when it was both loaded and installed; otherwise it is destroyed on
    // return.
    const auto install = [](const QString& name, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
            return false;
        Installed().push_back(std::move(translator));
        return true;
    };
    const bool own = install(u"loupe_"_s + language, u":/i18n"_s);
    if (own)
        InstalledName() = language;
    // Qt's own dialogs and the source editor's texts, where Qt has them in that language (English is
    // their own).
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The results are ignored: a missing module merely leaves those texts untranslated.
    for (const QString& module : {u"qtbase_"_s, u"qscintilla_"_s})
        install(module + language, qtFolder);
    return own;
}

QString InstalledLanguage() {
    return InstalledName();
}

QString TranslateMessage(const QString& message) {
    // The first fit wins, so a narrow wording must stand before a broader one in kMessages. "The
    // stream is damaged in A after B: C" would also fit "The stream is damaged in %1: %2", with "A
    // after B" taken as one name.
    for (const Wording& w : Wordings()) {
        const QRegularExpressionMatch m = w.pattern.match(message);
        if (!m.hasMatch())
            continue;
        // Sized by the groups and filled by placeholder number, so a translation may put the
        // arguments in another order. With the order {1, 1} both groups go to the first place and
        // the second stays empty, which no placeholder asks for.
        std::vector<QString> args(w.order.size());
        for (size_t i = 0; i < w.order.size(); ++i)
            if (w.order[i] >= 1 && size_t(w.order[i]) <= args.size())
                args[size_t(w.order[i] - 1)] = TranslateMessage(m.captured(int(i) + 1));
        const QByteArray source = w.source.toUtf8();
        // Without a translation the lookup returns the source wording, and filling it gives the
        // English message again.
        return Fill(QCoreApplication::translate(kContext, source.constData()), args);
    }
    return message;
}

} // namespace support
