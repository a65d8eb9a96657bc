/*
 * Works out what a clicked object of the created form stands for. ResolveClick first tries the
 * object's name against the dialect's tile rows. A match leads through the tile's name-and-class
 * text to the component it stands for, while any other object, placeholders included, is its own
 * subject.
 */
#include "engine/clicktarget.h"

#include "engine/classsupply.h"
#include "engine/formwalk.h"

namespace engine {

namespace {

using classlib::TComponent;
using namespace Qt::Literals::StringLiterals;

QString InfoText(const TComponent* component) {
    return component->Name() + u" ("_s + component->ClassName() + u')';
}

// The row of the tile named name ("Du_TTimer_12"); null for any other object.
const TileRow* TileRowOf(const Dialect& dialect, const QString& name) {
    // Rows marked Self are passed over, so their tiles resolve like ordinary objects. The closing
    // underscore keeps a class from matching a longer one that starts with its name.
    for (const TileRow& row : dialect.tileRows)
        if (row.click != TileClick::Self && name.contains(u"Du_"_s + row.className + u'_'))
            return &row;
    return nullptr;
}

} // namespace

TComponent* FindFormComponent(TComponent* form, const QString& name) {
    TComponent* found = nullptr;
    if (form)
        ForEachFormMember(form, [&](TComponent* c, TComponent*, FormMember) {
            if (c->Name() == name)
                found = c;
            return !found;
        });
    return found;
}

QString TileComponentName(const Dialect& dialect, const TComponent* tile) {
    const QString text = tile->StrValue(QString(dialect.tileNameProperty));
    const qsizetype colon = text.indexOf(u':');
    // "Timer1: TTimer" has its colon at 6, giving "Timer1"; text without a colon is returned
    // whole.
    return colon < 0 ? text : text.left(colon);
}

ClickTarget ResolveClick(const FormLists& lists, TComponent* form, TComponent* sender) {
    const Dialect& dialect = lists.dialect();
    const QString& name = sender->Name();
    ClickTarget target;
    if (const TileRow* row = TileRowOf(dialect, name)) {
        target.action = row->click;
        target.component = FindFormComponent(form, TileComponentName(dialect, sender));
        // The action stays set here, with info and events empty, so callers must test component
        // for null.
        if (!target.component)
            return target;
        target.info = InfoText(target.component);
        if (target.action == TileClick::Events)
            target.events =
                GetEventsForObject(lists, target.component->Name(), target.component->ClassName());
        return target;
    }
    target.component = sender;
    target.info = name + QString(dialect.clickInfoClass) + sender->ClassName() + u')';
    const bool placeholder = IsPlaceholder(dialect, sender);
    const QString className = placeholder ? PlaceholderClass(dialect, sender) : sender->ClassName();
    target.events = GetEventsForObject(lists, name, className);
    // The current name goes first; only an empty result retries without the suffix: "Grid12" minus
    // "2" looks up "Grid1".
    if (target.events.empty() && placeholder && name.endsWith(dialect.renameSuffix))
        target.events = GetEventsForObject(lists, name.chopped(dialect.renameSuffix.size()), className);
    return target;
}

} // namespace engine
