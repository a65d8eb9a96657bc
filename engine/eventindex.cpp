#include "engine/eventindex.h"

#include "engine/formtext.h"
#include "engine/references.h"
#include "engine/textsearch.h"

#include <algorithm>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr Needle kOn{" On"_L1};
constexpr Needle kBeforeExecute{" BeforeExecute"_L1};

// A control or menu item linked to an action runs the action's OnExecute when clicked (both
// dialects): "    Action = actSave" among the object's own properties links it.
constexpr QLatin1StringView kActionLink{"Action = "};
constexpr QLatin1StringView kActionEvent{":OnExecute = "};

// 1-based position of " = " in line, 0 when it is not there. Lines of a form's data hold no "=" or
// one; the vectorised search for it beats any search for the three characters.
qsizetype AssignmentPos(QStringView line) {
    for (qsizetype eq = line.indexOf(u'=', 1); eq >= 0 && eq + 1 < line.size();
         eq = line.indexOf(u'=', eq + 1))
        if (line[eq - 1] == u' ' && line[eq + 1] == u' ')
            return eq;
    return 0;
}

// 1-based position of needle in line, 0 when it is not there.
qsizetype Pos(const QString& line, const Needle& needle) {
    return needle.IndexIn(line) + 1;
}

// The dialect's dialog-event key as a needle; the scans ask for the same key line after line.
const Needle& DialogEventNeedle(QLatin1StringView key) {
    thread_local Needle needle(key);
    if (needle.Text().data() != key.data() || needle.Text().size() != key.size())
        needle = Needle(key);
    return needle;
}

} // namespace

bool IsEventLine(const QString& line) {
    const qsizetype e = AssignmentPos(line);
    if (e == 0) // most lines of a form's data have no " = "; the test ends there
        return false;
    const qsizetype p = Pos(line, kOn);
    return p != 0 && p < e;
}

bool IsEventAssignment(const QString& line, const Dialect& dialect) {
    const qsizetype e = AssignmentPos(line);
    if (e == 0)
        return false;
    qsizetype p = Pos(line, kOn);
    if (p == 0)
        p = Pos(line, kBeforeExecute);
    if (p == 0 && !dialect.dialogEventKey.isEmpty())
        p = Pos(line, DialogEventNeedle(dialect.dialogEventKey));
    return p != 0 && p < e;
}

void DeleteEventAssignments(classlib::TStringList& sl, const Dialect& dialect) {
    // One pass that keeps the other lines: the same result as deleting from the last line up.
    classlib::TStringList kept(sl.Duplicates(), false);
    for (int i = 0; i < sl.Count(); ++i)
        if (!IsEventAssignment(sl[i], dialect))
            kept.AddObject(sl[i], sl.Objects(i));
    const bool sorted = sl.Sorted();
    sl.SetSorted(false);
    sl.Clear();
    for (int i = 0; i < kept.Count(); ++i)
        sl.AddObject(kept[i], kept.Objects(i));
    sl.SetSorted(sorted);
}

void GetEventHandlers(FormLists& lists, const classlib::TStringList& SL) {
    QString objectName;
    for (int i = 0; i < SL.Count(); ++i) {
        const QString& line = SL[i];
        if (IsObjectLine(line))
            objectName = ObjectLineName(line);
        else if (const QString imported = ImportedObjectName(line); !imported.isEmpty())
            objectName = imported; // another form's object a reference names
        if (IsEventLine(line))
            lists.slEventHandlers.Add(objectName + u':' + line.trimmed());
    }
}

std::vector<EventMenuItem> GetEventsForObject(const FormLists& lists, const QString& AnObjName,
                                              const QString& AnObjClassName) {
    const classlib::TStringList& slEventHandlers = lists.slEventHandlers;
    std::vector<EventMenuItem> items;
    const QString pattern = AnObjName + ":On"_L1;
    for (int i = 0; i < slEventHandlers.Count(); ++i) {
        const QString& entry = slEventHandlers[i];
        if (!entry.contains(pattern))
            continue;
        const QString caption = entry.mid(entry.indexOf(u':') + 1, 1255);
        items.push_back({EventMenuItem::Kind::Entry, caption, entry, true});
    }
    // What runs in Delphi when the object is linked to an action: the action's OnExecute, shown
    // with the action's name ("actSave:OnExecute = actSaveExecute").
    for (const QString& action : LinkedActions(lists, AnObjName))
        for (int i = 0; i < slEventHandlers.Count(); ++i) {
            const QString& entry = slEventHandlers[i];
            if (entry.size() > action.size() && entry.startsWith(action, Qt::CaseInsensitive) &&
                QStringView(entry).sliced(action.size()).startsWith(kActionEvent))
                items.push_back({EventMenuItem::Kind::Entry, entry.left(1255), entry, true});
        }
    if (items.empty())
        return items;
    items.insert(items.begin(),
                 {{EventMenuItem::Kind::Heading, AnObjName + " ("_L1 + AnObjClassName + u')', {}, false},
                  {EventMenuItem::Kind::Separator, u"-"_s, {}, true}});
    return items;
}

QStringList LinkedActions(const FormLists& lists, const QString& AnObjName) {
    // Looked up in the text as read when asked, so that loading a form pays nothing for it.
    const classlib::TStringList& slOrgDFM = lists.slOrgDFM;
    QStringList actions;
    if (AnObjName.isEmpty())
        return actions;
    for (int i = 0; i < slOrgDFM.Count(); ++i) {
        const QString& line = slOrgDFM[i];
        if (!line.contains(AnObjName) || !IsComponentHeader(line) || HeaderName(line) != AnObjName)
            continue;
        // The object's own properties come first, at one indentation; an "Action = " written
        // deeper belongs to a collection item, and the first nested object ends them.
        int ownIndent = -1;
        for (int j = i + 1; j < slOrgDFM.Count(); ++j) {
            const QString& property = slOrgDFM[j];
            const int indent = LeadingBlanks(property);
            if (ownIndent < 0)
                ownIndent = indent;
            if (indent < ownIndent || IsComponentHeader(property))
                break;
            const QStringView text = QStringView(property).sliced(indent);
            if (indent == ownIndent && text.startsWith(kActionLink)) {
                const QString action = text.sliced(kActionLink.size()).trimmed().toString();
                if (!actions.contains(action, Qt::CaseInsensitive))
                    actions.append(action);
            }
        }
    }
    return actions;
}

} // namespace engine
