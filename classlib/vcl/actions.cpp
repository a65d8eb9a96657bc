/*
 * Copies properties from an action to the component linked to it, and finds images through the
 * action's list. TakeFromAction resolves the client's Action reference, then walks a table of
 * property pairs and writes a value only where the client still holds the default. The list an
 * action belongs to is set through SetParentComponent, so ImagesOrActionImages can reach the
 * action's images only after that call.
 */
#include "classlib/vcl/actions.h"

#include "classlib/vcl/commoncontrols/common.h"
#include "classlib/vcl/controlkinds.h"
#include "classlib/vcl/imagelist.h"

namespace vcl {

namespace {

using classlib::TValue;

// The client values an action may replace; any other value is the client's own choice.
enum class ClientDefault { EmptyText, EmptyTextOrName, True, False, MinusOne, Zero };

// What a linked action hands to its client: the action's property, the client properties that
// take it (the first one the client's class publishes: a tool button shows Checked as Down), and
// the client's default.
struct LinkRow {
    const char* action;
    // A row with one name leaves the second pointer null, which TakeFromAction skips.
    const char* client[2];
    ClientDefault whenDefault;
};

constexpr LinkRow kLinkRows[] = {
    {"Caption", {"Caption"}, ClientDefault::EmptyTextOrName},
    {"Hint", {"Hint"}, ClientDefault::EmptyText},
    {"Enabled", {"Enabled"}, ClientDefault::True},
    {"Visible", {"Visible"}, ClientDefault::True},
    {"Checked", {"Checked", "Down"}, ClientDefault::False},
    {"AutoCheck", {"AutoCheck"}, ClientDefault::False},
    {"ImageIndex", {"ImageIndex"}, ClientDefault::MinusOne},
    {"ShortCut", {"ShortCut"}, ClientDefault::Zero},
    {"GroupIndex", {"GroupIndex"}, ClientDefault::Zero},
    {"HelpContext", {"HelpContext"}, ClientDefault::Zero},
    {"HelpKeyword", {"HelpKeyword"}, ClientDefault::EmptyText},
};

bool IsClientDefault(const TValue* v, ClientDefault d, const TComponent& client) {
    // A property the client holds no value for counts as default, so the action may fill it.
    if (!v)
        return true;
    // In the Boolean and Integer cases a value of another type also counts as default: an Enabled
    // that is no Boolean gets replaced, while a Boolean False is kept.
    switch (d) {
    case ClientDefault::EmptyText:
        return v->text.isEmpty();
    case ClientDefault::EmptyTextOrName:
        return v->text.isEmpty() || v->text == client.Name();
    case ClientDefault::True:
        return v->type != TValue::Type::Boolean || v->boolean;
    case ClientDefault::False:
        return v->type != TValue::Type::Boolean || !v->boolean;
    case ClientDefault::MinusOne:
        return v->type != TValue::Type::Integer || v->integer == -1;
    case ClientDefault::Zero:
        return v->type != TValue::Type::Integer || v->integer == 0;
    }
    return false;
}

} // namespace

void TContainedAction::SetParentComponent(TComponent* parent) {
    // A parent of any other class clears the link, so ActionList gives either null or a
    // TCustomActionList descendant.
    list_ =
        parent && parent->ClassInfo()->InheritsFrom(QStringLiteral("TCustomActionList")) ? parent : nullptr;
}

TContainedAction* LinkedAction(const TComponent& client) {
    if (!client.ClassInfo()->FindProp(QStringLiteral("Action")))
        return nullptr;
    return dynamic_cast<TContainedAction*>(ReferencedComponent(client, QStringLiteral("Action")));
}

void TakeFromAction(TComponent& client) {
    const TContainedAction* action = LinkedAction(client);
    if (!action)
        return;
    for (const LinkRow& row : kLinkRows) {
        const TValue* value = action->Value(QLatin1String(row.action));
        // A property the action holds no value for leaves the client as it is.
        if (!value)
            continue;
        for (const char* name : row.client) {
            const classlib::TPropInfo* prop =
                name ? client.ClassInfo()->FindProp(QLatin1String(name)) : nullptr;
            if (!prop)
                continue;
            if (IsClientDefault(client.Value(prop->name), row.whenDefault, client))
                client.SetValue(*prop, *value);
            // The first published name ends the search even when the client's value was kept: a
            // client that publishes Checked and has it True never gets its Down tried.
            break;
        }
    }
}

TImageList* ImagesOrActionImages(const TComponent& client, TImageList* own) {
    if (own)
        return own;
    const TContainedAction* action = LinkedAction(client);
    const TComponent* list = action ? action->ActionList() : nullptr;
    return list ? ReferencedImages(*list, QStringLiteral("Images")) : nullptr;
}

std::span<const ControlKind> ActionKinds() {
    static const ControlKind kinds[] = {
        {"TContainedAction", Create<TContainedAction>},
    };
    return kinds;
}

} // namespace vcl
