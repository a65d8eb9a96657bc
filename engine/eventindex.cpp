#include "engine/eventindex.h"

#include "engine/dfmview.h"
#include "engine/formtext.h"

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// 1-based position of needle in line, 0 when it is not there.
qsizetype Pos(const QString& line, QLatin1StringView needle) {
    return line.indexOf(needle) + 1;
}

} // namespace

bool IsEventLine(const QString& line) {
    const qsizetype e = Pos(line, " = "_L1);
    if (e == 0) // most lines of a form's data have no " = "; the test ends there
        return false;
    const qsizetype p = Pos(line, " On"_L1);
    return p != 0 && p < e;
}

bool IsEventAssignment(const QString& line, const Dialect& dialect) {
    if (!line.contains(" = "_L1))
        return false;
    qsizetype p = Pos(line, " On"_L1);
    if (p == 0)
        p = Pos(line, " BeforeExecute"_L1);
    if (p == 0 && !dialect.dialogEventKey.isEmpty())
        p = Pos(line, dialect.dialogEventKey);
    return p != 0 && p < Pos(line, " = "_L1);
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
