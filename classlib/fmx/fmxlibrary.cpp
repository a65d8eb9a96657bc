#include "classlib/fmx/fmxlibrary.h"

#include "classlib/classes.h"
#include "classlib/fmx/controls.h"
#include "classlib/fmx/fmxschema.h"
#include "classlib/graphics/imagelimits.h"
#include "classlib/uihooks.h"
#include "classlib/widgets/widgetcontrol.h"

#include <QBuffer>
#include <QPixmap>

namespace fmx {

namespace {

using namespace Qt::Literals::StringLiterals;

// Stands in for the application's main form while no window is there: created forms have an
// owner, as in FireMonkey. It lives for the whole run, like a main form.
TComponent* StandInMainForm() {
    static TComponent* standIn =
        new TComponent(classlib::Schema().FindClass(QStringLiteral("TFmxObject")), nullptr);
    return standIn;
}

// A form a plug-in made, shown in the placeholder that stands for its object: the form drawn as it
// would show, as the picture of an image that fills the holder, which takes the form's size. The
// picture lets clicks through, so the holder still reports them. It is kept as a stored bitmap, so
// it stays within what the bitmap decoders read.
classlib::TFormPicture ShowFormPicture(TComponent* form, TComponent* holder) {
    const auto* source = dynamic_cast<TFmxForm*>(form);
    auto* target = dynamic_cast<TFmxControl*>(holder);
    QWidget* widget = source ? source->Widget() : nullptr;
    if (!target || !widget || widget->width() < 1 || widget->height() < 1)
        return {};
    classlib::TFormPicture shown{true, {}};
    const QSize fits = graphics::SizeWithinLimits(widget->size(), graphics::kBitmapLimits);
    if (fits != widget->size())
        shown.beyondLimits =
            graphics::BeyondLimitsMessage(u"its picture"_s, widget->size(), fits, graphics::kBitmapLimits);
    const QPixmap picture = widget->grab(QRect(QPoint(0, 0), fits));
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    auto* image = dynamic_cast<TFmxControl*>(classlib::CreateComponent(QStringLiteral("TImage"), holder));
    image->SetParentComponent(target);
    auto* bitmaps = dynamic_cast<classlib::TCollection*>(image->SubObject(QStringLiteral("MultiResBitmap")));
    bitmaps->Add()->SetValue(QStringLiteral("PNG"), TValue::Bin(png));
    image->SetValue(QStringLiteral("Align"), TValue::Id(QStringLiteral("Client")));
    image->Loaded();
    image->Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    target->SetBoundsF(QRectF(QPointF(target->X(), target->Y()), QSizeF(fits)));
    return shown;
}

} // namespace

void InstallFmxLibrary() {
    static const bool installed = [] {
        AddFmxSchema(classlib::Schema());
        classlib::SetLibraryFactory(CreateFmxComponent);
        // Every component class the schema declares, the created form's class and the carrier of a
        // frame among them: the known-class list decides what becomes a placeholder, and the reader
        // creates what a plug-in's text or an action list names beyond it.
        for (const classlib::TClassInfo* c : classlib::Schema().Classes())
            if (c->InheritsFrom(QStringLiteral("TComponent")))
                classlib::RegisterClass(c->name);
        if (!classlib::MainForm())
            classlib::SetMainFormHandler(StandInMainForm);
        widgets::InstallUiHooks();
        classlib::SetFormPictureHandler(ShowFormPicture);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fmx
