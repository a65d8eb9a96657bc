#include "classlib/fmx/fmxlibrary.h"

#include "classlib/classes.h"
#include "classlib/fmx/controls.h"
#include "classlib/fmx/fmxschema.h"
#include "classlib/graphics/imagelimits.h"
#include "classlib/uihooks.h"
#include "classlib/widgets/widgetcontrol.h"

#include <QBuffer>
#include <QPainter>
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
    auto* source = dynamic_cast<TFmxForm*>(form);
    auto* target = dynamic_cast<TFmxControl*>(holder);
    QWidget* widget = source ? source->Widget() : nullptr;
    if (!target || !widget || widget->width() < 1 || widget->height() < 1)
        return {};
    // An item of a list is as wide as the list makes it (a group header's bar), whatever its text says.
    if (const double width = target->BoundsRect().width();
        IsOrStandsFor(*target, QStringLiteral("TListBoxItem")) && width >= 1) {
        for (TFmxControl* child : source->Controls())
            child->SetBoundsF(QRectF(0, 0, width, child->BoundsRect().height()));
        source->SetValue(QStringLiteral("ClientWidth"), TValue::Int(qRound(width)));
    }
    classlib::TFormPicture shown{true, {}};
    const QSize fits = graphics::SizeWithinLimits(widget->size(), graphics::kBitmapLimits);
    if (fits != widget->size())
        shown.beyondLimits =
            graphics::BeyondLimitsMessage(u"its picture"_s, widget->size(), fits, graphics::kBitmapLimits);
    // The form only carries the object: without a fill of its own, what lies beneath shows around it
    // (a TText's letters, a circle's corners).
    const classlib::TPersistent* fill = source->ClassInfo()->FindProp(QStringLiteral("Fill"))
                                            ? source->SubObject(QStringLiteral("Fill"))
                                            : nullptr;
    const bool ownFill = fill && fill->HasStoredValue(QStringLiteral("Color"));
    QPixmap picture = widget->grab(QRect(QPoint(0, 0), fits));
    if (!ownFill && !picture.isNull()) {
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        for (TFmxControl* child : source->Controls())
            if (QWidget* w = child->Widget(); w && child->Visible())
                // only the part within the picture is drawn, however large the child is
                w->render(&p, w->pos(), QRegion(QRect(-w->pos(), fits) & w->rect()), QWidget::DrawChildren);
    }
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
        classlib::SetPlatformLookHandler([](const QString& platform) {
            if (const StyleSet* set = PlatformStyleSet(platform))
                SetCurrentStyleSet(*set);
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fmx
