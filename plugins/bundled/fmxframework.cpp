#include "plugins/bundled/fmxframework.h"

#include "classlib/classes.h"
#include "classlib/fmx/control.h"
#include "classlib/fmx/fmxschema.h"
#include "classlib/schema.h"
#include "classlib/value.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace bundled {

namespace {

using classlib::TComponent;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

// Abstract bases of FireMonkey and the class that stands for each.
constexpr std::pair<const char*, const char*> kFmxConcreteBases[] = {
    {"TControl", "TLayout"},
    {"TStyledControl", "TPanel"},
    {"TPresentedControl", "TPanel"},
    {"TTextControl", "TLabel"},
    {"TPresentedTextControl", "TLabel"},
    {"TShape", "TRectangle"},
    {"TContent", "TLayout"},
    {"TListViewBase", "TListView"},
    {"TCustomControl", "TPanel"},
    {"TAnimation", "TFloatAnimation"},
    {"TCustomPropertyAnimation", "TFloatAnimation"},
};

// What acts on the control it sits in, or is drawn by its parent as a part of it (a 3D object of a
// scene, a grid's column): live where its placeholder stands rather than a picture.
constexpr const char* kPartBases[] = {"TEffect", "TAnimation", "TControl3D", "TColumn"};

// Classes of the schema that are no objects of a form: roots (forms, frames, data modules) and the
// abstract bases (beyond the "TCustom" ones, which are all abstract).
constexpr const char* kRoots[] = {"TCommonCustomForm", "TFrame", "TDataModule"};
constexpr const char* kAbstract[] = {
    "TFmxObject",        "TControl",      "TStyledControl",
    "TPresentedControl", "TTextControl",  "TPresentedTextControl",
    "TContent",          "TShape",        "TEffect",
    "TAnimation",        "TBasicAction",  "TContainedAction",
    "TBaseImageList",    "TCommonDialog", "TListViewBase",
    "TChartSeries",      "TControl3D",    "TShape3D",
};

bool IsObjectOfAForm(const classlib::TClassInfo& c) {
    if (!c.InheritsFrom(u"TComponent"_s) || c.name.startsWith("TCustom"_L1))
        return false;
    for (const char* root : kRoots)
        if (c.InheritsFrom(QLatin1String(root)))
            return false;
    for (const char* base : kAbstract)
        if (c.name.compare(QLatin1String(base), Qt::CaseInsensitive) == 0)
            return false;
    return c.name != "TComponent"_L1;
}

// A form owned by the container, so that it goes with the viewer's form whatever happens.
std::unique_ptr<TComponent> NewForm(TComponent* container) {
    return std::unique_ptr<TComponent>(classlib::CreateComponent(u"TForm"_s, container));
}

// Gives the form its place, size and visibility, and finishes it as the reader would.
void Shape(TComponent* form, const QRect& place, bool visible) {
    form->SetValue(u"Left"_s, TValue::Int(place.x()));
    form->SetValue(u"Top"_s, TValue::Int(place.y()));
    form->SetValue(u"ClientWidth"_s, TValue::Int(std::max(1, place.width())));
    form->SetValue(u"ClientHeight"_s, TValue::Int(std::max(1, place.height())));
    form->SetValue(u"Visible"_s, TValue::Bool(visible));
    form->Loaded(); // made in code: no reader calls it
}

// The component belongs to the form under the object's own name, so that what refers to it by name
// (a binding's data source, an image list) finds it; the answer is an invisible form at its design
// place (FireMonkey keeps Left and Top for components, as VCL does).
TComponent* InvisibleAnswer(TComponent* component, TComponent* container) {
    container->InsertComponent(component);
    const classlib::TPersistent* position = component->SubObject(u"Position"_s);
    const QPoint place(qRound(fmx::NumberOf(position, u"X"_s, double(component->IntValue(u"Left"_s)))),
                       qRound(fmx::NumberOf(position, u"Y"_s, double(component->IntValue(u"Top"_s)))));
    std::unique_ptr<TComponent> form = NewForm(container);
    Shape(form.get(), QRect(place, QSize(32, 32)), false);
    form->SetTag(reinterpret_cast<qintptr>(form.get()));
    return form.release();
}

TComponent* Invisible(const QString& className, const QByteArray& text, TComponent* container) {
    return InvisibleAnswer(ReadComponent(className, text, container), container);
}

// The object on a form as large as it, at the form's top left; where the object stood goes into the
// form's Left and Top, its visibility into the form's. The form's Tag names the object, which
// reports the clicks.
TComponent* Visual(const QString& className, const QByteArray& text, TComponent* container) {
    std::unique_ptr<TComponent> form = NewForm(container);
    TComponent* object = ReadComponent(className, text, form.get());
    auto* control = dynamic_cast<fmx::TFmxControl*>(object);
    if (!control) // shown only on demand, as a pop-up: a component of the form, drawn nowhere
        return InvisibleAnswer(object, container);
    const QRectF designed = control->StoredRect();
    Shape(form.get(),
          QRect(qRound(designed.x()), qRound(designed.y()), int(std::ceil(designed.width())),
                int(std::ceil(designed.height()))),
          control->Visible());
    control->SetBoundsF(QRectF(QPointF(0, 0), designed.size()));
    control->SetParentComponent(form.get());
    form->SetTag(reinterpret_cast<qintptr>(control));
    return form.release();
}

// The object, owned by the form its Tag names it from; the viewer moves it to where it acts.
TComponent* Part(const QString& className, const QByteArray& text, TComponent* container) {
    std::unique_ptr<TComponent> form = NewForm(container);
    Shape(form.get(), QRect(0, 0, 1, 1), true);
    form->SetTag(reinterpret_cast<qintptr>(ReadComponent(className, text, form.get())));
    return form.release();
}

} // namespace

void AddFmxClasses(StandInTable& table) {
    // The schema as the class library reads it, apart from the program's: the list is asked for
    // before the class library is installed.
    classlib::TSchema schema;
    fmx::AddFmxSchema(schema);
    // Each visual, without a look or a part, as its class is.
    for (const classlib::TClassInfo* c : schema.Classes())
        if (IsObjectOfAForm(*c))
            table.Add({c->name, c->name, Kind::Auto});
}

const Framework& FmxFramework() {
    static const Framework fmx{"FMX"_L1, kFmxConcreteBases, "TPanel"_L1, kPartBases, Visual, Invisible, Part};
    return fmx;
}

} // namespace bundled
