#include "engine/eventindex.h"

#include "engine/dfmview.h"
#include "engine/formtext.h"
#include "engine/textsearch.h"

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr Needle kOn{" On"_L1};
constexpr Needle kBeforeExecute{" BeforeExecute"_L1};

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

void TDFMView::GetEventHandlers(const TStringList& SL) {
    // "  object Button1: TButton" then "    OnClick = Button1Click" -> "Button1:OnClick = Button1Click";
    // events before the first object line (the root's) get an empty name: ":OnCreate = FormCreate".
    QString objectName;
    for (int i = 0; i < SL.Count(); ++i) {
        const QString& line = SL[i];
        if (IsObjectLine(line))
            objectName = ObjectLineName(line);
        if (IsEventLine(line))
            slEventHandlers.Add(objectName + u':' + line.trimmed());
    }
}

std::vector<EventMenuItem> TDFMView::GetEventsForObject(const QString& AnObjName,
                                                        const QString& AnObjClassName) const {
    std::vector<EventMenuItem> items;
    const QString pattern = AnObjName + ":On"_L1;
    for (int i = 0; i < slEventHandlers.Count(); ++i) {
        const QString& entry = slEventHandlers[i];
        if (!entry.contains(pattern))
            continue;
        const QString caption = entry.mid(entry.indexOf(u':') + 1, 1255);
        items.push_back({EventMenuItem::Kind::Entry, caption, entry, true});
    }
    if (items.empty())
        return items;
    items.insert(items.begin(),
                 {{EventMenuItem::Kind::Heading, AnObjName + " ("_L1 + AnObjClassName + u')', {}, false},
                  {EventMenuItem::Kind::Separator, u"-"_s, {}, true}});
    return items;
}

} // namespace engine
