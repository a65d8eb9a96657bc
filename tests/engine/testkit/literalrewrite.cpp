#include "tests/engine/testkit/literalrewrite.h"

#include "engine/eventindex.h"
#include "engine/formlists.h"
#include "engine/formtext.h"
#include "engine/knownclasses.h"
#include "engine/placeholders.h"
#include "engine/unknownclasses.h"
#include "engine/valuelines.h"

#include <cmath>

namespace testkit {

namespace {

using namespace engine;
using namespace Qt::Literals::StringLiterals;
using classlib::TStringList;

// Deletes line i and the lines its value continues on (a string list, data, a collection).
void DeleteProperty(TStringList& text, int i) {
    const bool opens = OpensMultiLineValue(text[i]);
    const int indent = LeadingBlanks(text[i]);
    text.Delete(i);
    while (opens && i < text.Count() && ContinuesValue(text[i], indent))
        text.Delete(i);
}

template <typename Pred> void DeleteAllWhere(TStringList& text, Pred pred) {
    for (int i = 0; i < text.Count();) {
        if (pred(text[i]))
            DeleteProperty(text, i);
        else
            ++i;
    }
}

void DeleteAllWith(TStringList& text, QLatin1StringView pattern) {
    DeleteAllWhere(text, [&](const QString& line) { return line.contains(pattern); });
}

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

void InsertLines(TStringList& text, int at, const Lines& lines) {
    for (const TextLine& line : lines)
        text.InsertObject(at++, line.text, line.value);
}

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
    QString currentClass;
    int depth = 0;

    bool Walk() {
        for (int i = 0; i < text.Count(); ++i) {
            const QString line = text[i];
            const int indent = LeadingBlanks(line);
            if ((!runtimeView && line.contains(" Visible = False"_L1)) ||
                (line.contains("DoubleBuffered"_L1) && !IsComponentHeader(line)) ||
                line.contains(" ShowCaption = "_L1) || line.contains(" DrawingStyle = "_L1)) {
                DeleteProperty(text, i);
                return true;
            }
            if (IsInlineLine(line)) {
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
                const int bodyDepth = i + 1 < text.Count() ? LeadingBlanks(text[i + 1]) : 0;
                text.SetString(i, InheritedPlaceholderHeader(line, view.dialect()));
                DeleteDeeperThan(text, i, indent);
                InsertLines(text, i + 1, InheritedPlaceholderBody(line, bodyDepth, view.dialect()));
                depth = indent;
                return true;
            }
            if (line.contains(": TActionManager"_L1)) {
                currentClass = u"TActionManager"_s;
                depth = indent;
                continue;
            }
            if (currentClass == "TActionManager"_L1 && indent > depth)
                continue;
            if (!IsObjectLine(line))
                continue;
            const ObjectClass objectClass = ClassOfObjectLine(line, i);
            currentClass = objectClass.classText;
            if (!IsUnknownClass(objectClass.classText, known))
                continue;
            RecordUnknownClass(view, objectClass.classText, text.Objects(i));
            depth = indent;
            const Lines body = MissingPlaceholderBody(
                [&](QLatin1StringView key) { return FindPropertyLine(text, QString(key), i + 1); }, indent,
                objectClass.classText, text.Objects(i), view.dialect());
            text.SetString(i, MissingPlaceholderHeader(line, objectClass, view.dialect()));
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
        if (valueIndent < 0 || !ContinuesValue(line, valueIndent)) {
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

void AddTilesLiterally(TStringList& text, const Dialect& dialect, const TextWidthFn& textWidth) {
    // The engine's tile step works on plain lines; run it on a copy line by line to keep the walk.
    Lines lines = ToLines(text);
    AddDesigntimeTiles(lines, dialect, textWidth);
    AssignLines(text, lines);
}

} // namespace

RewriteResult LiteralRewriteFormText(FormLists& view, TStringList& text, const RewriteOptions& options) {
    const Dialect& dialect = view.dialect();
    RegisterKnownClasses(dialect);
    RewriteResult result;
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
    GetEventHandlers(view, text);
    if (!options.RuntimeView)
        DeleteAllWith(text, " Enabled = False"_L1);
    DeleteRootSettingLiterally(text, " Visible = True"_L1);
    SetActionManagerStyleLiterally(text);
    DeleteRootSettingLiterally(text, " FormStyle = fsMDIChild"_L1);
    DeleteAllWhere(text, [&](const QString& line) { return IsEventAssignment(line, dialect); });
    FilterRootPropertiesLiterally(text, dialect);
    MainScanWalker walker{text, view, options.RuntimeView, KnownClassTest(dialect), {}, 0};
    while (walker.Walk()) {
    }
    if (!options.RuntimeView)
        AddTilesLiterally(text, dialect, options.textWidth);
    return result;
}

} // namespace testkit
