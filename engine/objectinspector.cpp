#include "classlib/uihooks.h"
#include "engine/dfmview.h"
#include "engine/formwalk.h"

namespace engine {

namespace {

using classlib::TComponent;
using namespace Qt::Literals::StringLiterals;

// The raw code of a method value that calls a TNotifyEvent kept by the engine object.
void CallNotifyEvent(void* data, classlib::TObject* sender) {
    // data is the pointer that MethodOf took from the shared event, so that event must outlive the
    // components wired to it. An empty handler makes the call do nothing.
    const auto* event = static_cast<const TNotifyEvent*>(data);
    if (*event)
        (*event)(sender);
}

TMethod MethodOf(const std::shared_ptr<TNotifyEvent>& event) {
    return TMethod{reinterpret_cast<void*>(&CallNotifyEvent), event.get()};
}

} // namespace

void TDFMView::SetClickHandler(TNotifyEvent handler) {
    if (!clickHandler_) // made once: components keep pointing at it when the handler changes
        clickHandler_ = std::make_shared<TNotifyEvent>();
    *clickHandler_ = std::move(handler);
    MethodOnClick = MethodOf(clickHandler_);
}

void TDFMView::ObjectInspector(classlib::TObject* Obj, const QString& EventType) {
    auto* persistent = dynamic_cast<classlib::TPersistent*>(Obj);
    if (!persistent)
        return;
    // The published event of exactly that name, found by the class's index rather than a walk
    // over all its properties: this runs for every object of the form.
    const classlib::TPropInfo* prop = Obj->ClassInfo()->FindProp(EventType);
    if (!prop || prop->streamedOnly || prop->type->kind != classlib::TTypeKind::Method ||
        prop->name != EventType)
        return;
    try {
        persistent->SetMethodProp(prop->name, MethodOnClick);
    } catch (...) {
        classlib::ShowMessage(Obj->ClassName());
    }
}

void TDFMView::SetEventHandlerForAllObjects(TComponent* form) {
    // A frame's controls take the click, not the frame.
    ForEachFormMember(form, [&](TComponent* c, TComponent* owner, FormMember member) {
        if (member == FormMember::Frame)
            return;
        try {
            ObjectInspector(c, u"OnClick"_s);
        } catch (...) {
            classlib::ShowMessage(member == FormMember::OfFrame ? owner->Name() : c->Name());
        }
    });
}

void TDFMView::SetFakeEventHandlerForObjects(TComponent* form, const QString& ObjClassName,
                                             const QString& EventType) {
    // ObjClassName "TQuery" gives "Du_TQuery_", which may stand anywhere in the component's name.
    // One of the form's own components must also have the dialect's tile class; inside a frame the
    // name alone decides.
    const QString tileName = u"Du_"_s + ObjClassName + u"_"_s;
    ForEachFormMember(form, [&](TComponent* c, TComponent*, FormMember member) {
        const bool tile = member == FormMember::OfFrame ||
                          (member == FormMember::Own && c->ClassName() == dialect().tileDoubleClickClass);
        if (tile && c->Name().contains(tileName))
            c->SetMethodProp(EventType, MethodOnClick);
    });
}

// Compares names, not pointers, among the form's direct components, so AnObject itself need not
// belong to form.
void TDFMView::SetEventHandlerForOneObject(TComponent* form, TComponent* AnObject, const QString& EventType) {
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (TComponent* c = form->Components(i); c->Name() == AnObject->Name())
            ObjectInspector(c, EventType);
}

} // namespace engine
