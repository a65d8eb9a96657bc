/*
 * Turns a form's text into the text to display, working on one string list in place.
 * LiteralRewriteFormText copies the incoming lines to the view, stamps each with its index and
 * records the events; then it strips properties, lets MainScanWalker replace inherited and unknown
 * objects by placeholders, and adds tiles last. The stamps travel with the lines through all
 * deletions and insertions: they become the placeholders' Tag values and the line numbers in error
 * messages. Lines made here carry 0. The helpers rely on indentation to tell where a value or an
 * object ends.
 */
#include "tests/engine/testkit/literalrewrite.h"

#include "engine/formlists.h"
#include "engine/formtext.h"
#include "engine/knownclasses.h"
#include "engine/placeholders.h"
#include "engine/tiles.h"
#include "engine/unknownclasses.h"
#include "engine/valuelines.h"

#include <array>
#include <cmath>

namespace testkit {

namespace {

using namespace engine;
using namespace Qt::Literals::StringLiterals;
using classlib::TStringList;

// Deletes line i and the lines its value continues on (a string list, data, a collection).
void DeleteProperty(TStringList& text, int i) {
    // Both facts are read before the deletion, because afterwards index i already holds the next
    // line.
    const bool opens = OpensMultiLineValue(text[i]);
    const int indent = LeadingBlanks(text[i]);
    text.Delete(i);
    // The index stays put: each deletion pulls the next continuation line up to i.
    while (opens && i < text.Count() && ContinuesValue(text[i], indent))
        text.Delete(i);
}

template <typename Pred> void DeleteAllWhere(TStringList& text, Pred pred) {
    // The index moves on only when nothing was deleted; after a deletion the line now at i has not
    // been tested yet.
    for (int i = 0; i < text.Count();) {
        if (pred(text[i]))
            DeleteProperty(text, i);
        else
            ++i;
    }
}

// Patterns start with a blank so that they match a whole key: " Enabled = False" does not match a
// longer key that merely ends in Enabled.
void DeleteAllWith(TStringList& text, QLatin1StringView pattern) {
    DeleteAllWhere(text, [&](const QString& line) { return line.contains(pattern); });
}

// Removes at most one setting of the root itself. The scan begins below the root's header and ends
// at the first child object, so the same setting in a child stays.
void DeleteRootSettingLiterally(TStringList& text, QLatin1StringView pattern) {
    for (int i = 1; i < text.Count(); ++i) {
        if (text[i].contains(pattern)) {
            DeleteProperty(text, i);
            return;
        }
        if (IsObjectLine(text[i]))
            return;
    }
}

// Advancing the position after each insertion keeps the lines in their given order, and each takes
// its record value along.
void InsertLines(TStringList& text, int at, const Lines& lines) {
    for (const TextLine& line : lines)
        text.InsertObject(at++, line.text, line.value);
}

// What the placeholders, tiles and event lines are, written out here as the program's first version
// wrote them, not taken from the engine's steps: a fault there shows as a difference.
struct LiteralDialect {
    QLatin1StringView placeholderClass;
    QLatin1StringView textKey;
    std::array<QLatin1StringView, 5> keptKeys; // in the order the placeholder keeps them
    // These replace " Left " and " Top " in the lines copied to a tile. For VCL the texts are
    // equal, so the lines come out unchanged.
    QLatin1StringView positionX, positionY;
    QLatin1StringView dialogEvent; // an event key of a dialog's own object; empty: none
};
constexpr LiteralDialect kVcl{
    "TPanel"_L1, "Caption"_L1, {" Top "_L1, " Left "_L1, " Width "_L1, " Height "_L1, " Align "_L1},
    " Left "_L1, " Top "_L1,   " Dialog.On"_L1};
constexpr LiteralDialect kFmx{
    "TLabel"_L1,
    "Text"_L1,
    {" Position.Y "_L1, " Position.X "_L1, " Width "_L1, " Height "_L1, " Align "_L1},
    " Position.X "_L1,
    " Position.Y "_L1,
    {}};

// Goes by the form's extension alone; anything but .fmx is treated as VCL.
const LiteralDialect& Literal(const Dialect& dialect) {
    return dialect.formExtension == ".fmx"_L1 ? kFmx : kVcl;
}

QString Spaces(int n) {
    return QString(std::max(n, 0), u' ');
}

// Delphi's StringReplace without rfReplaceAll.
QString ReplaceOnce(const QString& text, const QString& sought, const QString& by, qsizetype from = 0) {
    const qsizetype at = text.indexOf(sought, from);
    // An empty search text must be caught here: indexOf finds it at the start position, and the
    // replacement would be inserted there.
    return at < 0 || sought.isEmpty() ? text : text.left(at) + by + text.mid(at + sought.size());
}

// "Name: TClass" becomes "Name: TPanel"; the first occurrence of the class is replaced, unless that
// was within the name and the class stays: then the one after the colon.
QString PlaceholderHeaderLiterally(const QString& header, const ObjectClass& objectClass,
                                   const LiteralDialect& d) {
    const QString& cls = objectClass.classText;
    // An unnamed object has only its class in the header, so the made-up name, a colon and the
    // placeholder's class take the place of the class text.
    if (!header.contains(u':'))
        return ReplaceOnce(header, cls, objectClass.madeUpName + ": "_L1 + d.placeholderClass);
    const QString once = ReplaceOnce(header, cls, d.placeholderClass);
    return once.count(cls) < header.count(cls)
               ? once
               : ReplaceOnce(header, cls, d.placeholderClass, header.indexOf(u':') + 1);
}

// An event line: " On" before the line's " = ".
bool IsEventLineLiterally(const QString& line) {
    // The key has to come before the assignment, so a caption such as "Caption = 'Switch On'" is
    // no event. In "    OnClick = Go" the blank before On is at 3 and the assignment at 11, so it
    // is one.
    const qsizetype assignment = line.indexOf(" = "_L1);
    const qsizetype on = line.indexOf(" On"_L1);
    return assignment >= 0 && on >= 0 && on < assignment;
}

// What the rewriting deletes as an event assignment: an event line, an action's " BeforeExecute",
// a dialog's own event.
bool IsEventAssignmentLiterally(const QString& line, const LiteralDialect& d) {
    const qsizetype assignment = line.indexOf(" = "_L1);
    qsizetype key = line.indexOf(" On"_L1);
    if (key < 0)
        key = line.indexOf(" BeforeExecute"_L1);
    // In "Dialog.OnClose" a dot stands before On, so the first search misses it. The test for an
    // empty key is needed: indexOf finds an empty text at 0, and for FMX almost every assignment
    // would then pass as an event.
    if (key < 0 && !d.dialogEvent.isEmpty())
        key = line.indexOf(d.dialogEvent);
    return assignment >= 0 && key >= 0 && key < assignment;
}

// The event index: "Object:OnEvent = Handler" for each event line, with the object it belongs to.
void IndexEventsLiterally(FormLists& view, const TStringList& text) {
    // Holds the name from the latest object line. In a form's text an object's properties come
    // before its children, so that object owns the event lines that follow.
    QString object;
    for (int i = 0; i < text.Count(); ++i) {
        if (IsObjectLine(text[i]))
            object = ObjectLineName(text[i]);
        if (IsEventLineLiterally(text[i]))
            view.slEventHandlers.Add(object + u':' + text[i].trimmed());
    }
}

// Empties an object but keeps its header and its "end", which is indented like the header and so
// stops the loop. Blank lines go too; otherwise one in the middle would end the deletion early.
void DeleteDeeperThan(TStringList& text, int header, int depth) {
    while (header + 1 < text.Count() &&
           (LeadingBlanks(text[header + 1]) > depth || IsBlankLine(text[header + 1])))
        text.Delete(header + 1);
}

// One walk of the main scan; true when it changed the text (the caller starts a new walk).
struct MainScanWalker {
    TStringList& text;
    FormLists& view;
    bool runtimeView;
    KnownClassTest known;
    // This and depth outlive a single walk, as the caller uses one walker throughout. They mark
    // the last object's class and the indentation below which an action manager's content is
    // passed over.
    QString currentClass;
    int depth = 0;

    // Stops at the first change, since the indices after it have moved, and returns false only
    // after a pass without one. The caller's loop ends because each change removes its own
    // trigger. For that the placeholder's class must itself count as known, or the same header
    // would be replaced on every walk.
    bool Walk() {
        for (int i = 0; i < text.Count(); ++i) {
            const QString line = text[i];
            const int indent = LeadingBlanks(line);
            // "DoubleBuffered" is sought without a leading blank, which catches longer keys ending
            // in it as well; the header test keeps an object whose name contains the word.
            // Invisible objects keep their setting in the runtime view.
            if ((!runtimeView && line.contains(" Visible = False"_L1)) ||
                (line.contains("DoubleBuffered"_L1) && !IsComponentHeader(line)) ||
                line.contains(" ShowCaption = "_L1) || line.contains(" DrawingStyle = "_L1)) {
                DeleteProperty(text, i);
                return true;
            }
            if (IsInlineLine(line)) {
                // Both words, with their blanks, are eight characters long, so the rest of the
                // line keeps its columns. The next walk then meets an ordinary object line.
                QString replaced = line;
                replaced.replace(replaced.indexOf(" inline "_L1), 8, u" object "_s);
                text.SetString(i, replaced);
                return true;
            }
            if (line.contains(" OldCreateOrder = "_L1)) {
                DeleteProperty(text, i);
                return true;
            }
            if (IsInheritedLine(line)) {
                const LiteralDialect& d = Literal(view.dialect());
                // The content's indentation is taken from the first line below the header while
                // that line still exists; a header at the end of the text gives 0.
                const QString body = Spaces(i + 1 < text.Count() ? LeadingBlanks(text[i + 1]) : 0);
                const QString name = InheritedLineName(line);
                text.SetString(i, Spaces(indent) + "object AAA_"_L1 + name + ": "_L1 + d.placeholderClass);
                // Has to run before the three insertions, which may be deeper than the header and
                // would be deleted with the rest.
                DeleteDeeperThan(text, i, indent);
                text.InsertObject(i + 1, body + "Height = 30"_L1, 0);
                text.InsertObject(i + 2, body + "Align = alTop"_L1, 0);
                text.InsertObject(i + 3,
                                  body + d.textKey + " = 'Inherited "_L1 + name + ": "_L1 +
                                      HeaderClassText(line) + u'\'',
                                  0);
                depth = indent;
                return true;
            }
            if (line.contains(": TActionManager"_L1)) {
                currentClass = u"TActionManager"_s;
                depth = indent;
                continue;
            }
            // Objects inside an action manager are left as they are, whatever their class. The
            // deletions and replacements above this point still apply to them. The next object
            // line at the manager's own depth or less ends the skipping.
            if (currentClass == "TActionManager"_L1 && indent > depth)
                continue;
            if (!IsObjectLine(line))
                continue;
            const ObjectClass objectClass = ClassOfObjectLine(line, i);
            currentClass = objectClass.classText;
            if (!IsUnknownClass(objectClass.classText, known))
                continue;
            // The value passed on is the header's stamp, its index in the incoming text, not i,
            // which earlier deletions and insertions have shifted.
            RecordUnknownClass(view, objectClass.classText, text.Objects(i));
            depth = indent;
            const LiteralDialect& d = Literal(view.dialect());
            Lines body;
            // The kept lines are copied out before the object is emptied below. They follow the
            // order of keptKeys, not that of the form, and a property the search does not find is
            // left out.
            for (QLatin1StringView key : d.keptKeys)
                if (QString kept = FindPropertyLine(text, QString(key), i + 1); !kept.isEmpty())
                    body.push_back({kept, 0});
            body.push_back({Spaces(indent + 2) + d.textKey + " = '@"_L1 + objectClass.classText + u'\'', 0});
            // A header that came in as line index 12 gets "Tag = 12", however far it has moved
            // since.
            body.push_back({Spaces(indent + 2) + "Tag = "_L1 + QString::number(text.Objects(i)), 0});
            text.SetString(i, PlaceholderHeaderLiterally(line, objectClass, d));
            DeleteDeeperThan(text, i, indent);
            InsertLines(text, i + 1, body);
            return true;
        }
        return false;
    }
};

void FilterRootPropertiesLiterally(TStringList& text, const Dialect& dialect) {
    bool keep = false;
    int i = 1;
    int valueIndent = -1; // the indentation of a property whose value continues on the next lines
    while (i < text.Count()) {
        const QString line = text[i];
        if (EndsRootProperties(line))
            return;
        // A line that continues a value has no key of its own to judge and shares the fate of the
        // property it belongs to.
        if (valueIndent < 0 || !ContinuesValue(line, valueIndent)) {
            // A dotted key is judged by its first part with the dot: "Font.Name" is looked up as
            // "Font.".
            QString key = line.contains(u'=') ? line.left(line.indexOf(u'=')).trimmed() : QString();
            if (key.contains(u'.'))
                key = key.left(key.indexOf(u'.') + 1);
            if (!key.isEmpty())
                keep = RootKeepsProperty(key, dialect);
            valueIndent = OpensMultiLineValue(line) ? LeadingBlanks(line) : -1;
        }
        if (!keep) {
            text.Delete(i);
            keep = false;
        } else {
            ++i;
        }
    }
}

// Deals with the first action manager only. Whatever stands before "StyleName =" is kept, and the
// rest of the line is replaced.
void SetActionManagerStyleLiterally(TStringList& text) {
    for (int i = 1; i < text.Count(); ++i) {
        if (!text[i].contains(": TActionManager"_L1))
            continue;
        for (int j = i; j < text.Count(); ++j) {
            const qsizetype at = text[j].indexOf("StyleName ="_L1);
            if (at >= 0) {
                text.SetString(j, text[j].left(at) + "StyleName = 'Platform Default'"_L1);
                return;
            }
        }
        return;
    }
}

// Delphi's StrToInt: decimal or $hex, with a sign.
int StrToIntLiterally(const QString& text) {
    QString digits = text.trimmed();
    // The sign comes off before the prefix is looked at, so "-$1F" gives -31. A second sign is
    // refused, as the next character must then be a digit or a hex prefix.
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits.remove(0, 1);
    bool ok = false;
    int value = 0;
    if (digits.startsWith(u'$'))
        value = digits.mid(1).toInt(&ok, 16);
    else if (digits.startsWith("0x"_L1, Qt::CaseInsensitive))
        value = digits.mid(2).toInt(&ok, 16);
    else if (!digits.isEmpty() && digits[0].isDigit())
        value = digits.toInt(&ok, 10);
    // Reached for empty text, for something like "1.5" and for numbers toInt cannot hold. The
    // message quotes the text as it was passed in.
    if (!ok)
        throw EConvertError(u"'"_s + text + u"' is not a valid integer value"_s);
    return negative ? -value : value;
}

// "    Top = 50" moved by delta; an empty line stays empty.
QString MovedLine(const QString& line, int delta) {
    // An empty line stands for a position the object does not state; it has no number to move.
    if (line.isEmpty())
        return line;
    const QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
    return ReplaceOnce(line, value, QString::number(StrToIntLiterally(value) + delta));
}

// The designtime tiles: after every tile the walk restarts at line 0, passing over the headers
// tiled before.
void AddTilesLiterally(TStringList& text, const Dialect& dialect, const TextWidthFn& textWidth) {
    const LiteralDialect& d = Literal(dialect);
    // The count of finished tiles tells the next round how many tileable headers to skip; the loop
    // ends when no further one is found.
    for (int tiled = 0;; ++tiled) {
        int seen = 0, header = -1;
        const TileRow* row = nullptr;
        for (int i = 0; i < text.Count() && header < 0; ++i) {
            if (!IsObjectLine(text[i]))
                continue;
            const QString cls = text[i].contains(u':') ? HeaderClassText(text[i]) : text[i].trimmed();
            // The counter is raised only when the class matches, because && does not evaluate its
            // right side otherwise.
            for (const TileRow& r : dialect.tileRows)
                if (cls == r.className && seen++ == tiled) {
                    header = i;
                    row = &r;
                }
        }
        if (header < 0)
            return;
        const QString name = ObjectLineName(text[header]);
        const QString left =
            ReplaceOnce(FindPropertyLine(text, u" Left "_s, header + 1), u" Left "_s, d.positionX);
        const QString top =
            ReplaceOnce(FindPropertyLine(text, u" Top "_s, header + 1), u" Top "_s, d.positionY);
        // Under the default rounding mode a half goes to the even neighbour: 40.5 gives 40 and
        // 41.5 gives 42.
        const int width = int(std::nearbyint(textWidth(name)));
        QString labelLeft, labelTop;
        try {
            // The label sits 34 below the tile's top and is centred on it. With a width of 40 it
            // is 52 wide, and 17 - 26 moves a Left of 100 to 91.
            labelTop = MovedLine(top, 34);
            labelLeft = MovedLine(left, 17 - (width + 12) / 2);
        } catch (const EConvertError& e) {
            // The stamp counts from 0 and the message from 1, so the line named is the one in the
            // incoming text.
            throw EConvertError(u"Line "_s + QString::number(text.Objects(header) + 1) + u": "_s +
                                e.message());
        }
        // Decided once, before the first insertion changes the count. Normally the lines go in
        // front of the last line, the root's "end"; if the tiled header is itself the last line,
        // they go after it.
        const bool append = header + 1 == text.Count();
        for (QLatin1StringView pattern : dialect.tileLines) {
            if (pattern.startsWith("{PM}"_L1)) {
                if (row->className != "TPopupMenu"_L1)
                    continue;
                pattern = pattern.sliced(4);
            }
            // The number for {#} is the count of lines at that moment, so it grows with each line
            // inserted. In a six-line form the first tile line gets 6.
            QString line = QString(pattern)
                               .replace("{C}"_L1, row->className)
                               .replace("{A}"_L1, row->abbreviation)
                               .replace("{K}"_L1, row->colour)
                               .replace("{N}"_L1, name)
                               .replace("{#}"_L1, QString::number(text.Count()))
                               .replace("{W}"_L1, QString::number(width + 12))
                               .replace("{LL}"_L1, labelLeft)
                               .replace("{LT}"_L1, labelTop)
                               .replace("{L}"_L1, left)
                               .replace("{T}"_L1, top);
            text.InsertObject(append ? text.Count() : text.Count() - 1, line, 0);
        }
    }
}

} // namespace

RewriteResult LiteralRewriteFormText(FormLists& view, TStringList& text, const RewriteOptions& options) {
    const Dialect& dialect = view.dialect();
    RegisterKnownClasses(dialect);
    RewriteResult result;
    // Frame state and class are taken from the root before it is renamed; a frame keeps its root
    // as it is.
    result.isFrame = IsFrameText(text);
    result.rootClass = RootClassText(text);
    if (!result.isFrame)
        RenameRoot(text);
    const int first = view.slOrgDFM.Count();
    for (int i = 0; i < text.Count(); ++i)
        view.slOrgDFM.Add(text[i]);
    for (int i = 0; i < text.Count(); ++i) {
        text.SetObject(i, i);
        view.slOrgDFM.SetObject(first + i, first + i);
    }
    // Must precede the removal of the event assignments further down, or there would be nothing
    // left to index.
    IndexEventsLiterally(view, text);
    if (!options.RuntimeView)
        DeleteAllWith(text, " Enabled = False"_L1);
    DeleteRootSettingLiterally(text, " Visible = True"_L1);
    SetActionManagerStyleLiterally(text);
    DeleteRootSettingLiterally(text, " FormStyle = fsMDIChild"_L1);
    DeleteAllWhere(text,
                   [&](const QString& line) { return IsEventAssignmentLiterally(line, Literal(dialect)); });
    FilterRootPropertiesLiterally(text, dialect);
    MainScanWalker walker{text, view, options.RuntimeView, KnownClassTest(dialect), {}, 0};
    // Each pass makes at most one change; the loop is done when a pass makes none.
    while (walker.Walk()) {
    }
    // Runs after the placeholders are in, so an object that vanished inside one gets no tile.
    if (!options.RuntimeView)
        AddTilesLiterally(text, dialect, options.textWidth);
    return result;
}

} // namespace testkit
