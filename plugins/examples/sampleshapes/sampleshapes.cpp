// A sample FMX plug-in: TCircle, TPath and TText, drawing classes of the class library that fmxloupe
// does not count as known. The object is read from its text with the class library's reader and
// handed back on a form of its own size, owned by the container; the viewer shows that form's look
// in place of the placeholder.
#include "classlib/classes.h"
#include "classlib/fmx/control.h"
#include "classlib/reader.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "plugins/sdk/loupeplugin.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using classlib::TComponent;
using classlib::TValue;

// The object's stored size as written: Size.Width and Size.Height, else Width and Height.
double StoredSide(const TComponent& object, const QString& side) {
    const classlib::TPersistent* size = const_cast<TComponent&>(object).SubObject(QStringLiteral("Size"));
    return fmx::NumberOf(size, side, fmx::NumberOf(&object, side));
}

// Reads the object the block declares into a control of the class the block names, owned by owner.
TComponent* ReadObject(const QString& className, classlib::TMemoryStream& block, TComponent* owner) {
    const std::string binary = classlib::streaming::ObjectTextToBinary(classlib::StdView(block.Bytes()));
    std::unique_ptr<TComponent> object(classlib::CreateComponent(className, owner));
    classlib::TReader(binary).ReadRootComponent(object.get());
    return object.release();
}

// Makes form as large as object (of no size when the object shows nothing) and puts the object at
// its top left; where the object stood goes into the form's Left and Top, its visibility into the
// form's. The form's Tag names the object, which reports the clicks.
void FitFormAround(TComponent* form, TComponent* object, bool shows) {
    auto* control = dynamic_cast<fmx::TFmxControl*>(object);
    if (!control)
        throw std::invalid_argument("not a control: " + object->ClassName().toStdString());
    const QRectF designed = control->StoredRect();
    const QSizeF size = shows ? designed.size() : QSizeF();
    form->SetValue(QStringLiteral("Left"), TValue::Int(qRound(designed.x())));
    form->SetValue(QStringLiteral("Top"), TValue::Int(qRound(designed.y())));
    form->SetValue(QStringLiteral("ClientWidth"), TValue::Int(qint64(std::ceil(size.width()))));
    form->SetValue(QStringLiteral("ClientHeight"), TValue::Int(qint64(std::ceil(size.height()))));
    form->SetValue(QStringLiteral("Visible"), TValue::Bool(control->Visible()));
    form->Loaded(); // made in code: no reader calls it
    control->SetBoundsF(QRectF(QPointF(0, 0), designed.size()));
    control->SetParentComponent(form);
    form->SetTag(reinterpret_cast<qintptr>(object));
}

} // namespace

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return new classlib::TMemoryStream(QByteArrayLiteral("TCircle\r\nTPath\r\nTText\r\n"));
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* container, unsigned char* errorBuffer, int maxLength) {
    return LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, {
        const QString name = loupeplugin::FromShortString(className);
        // The form belongs to the container, so it goes with the viewer's form whatever happens.
        std::unique_ptr<TComponent> form(classlib::CreateComponent(QStringLiteral("TForm"), container));
        TComponent* object = ReadObject(name, *objectBlock, form.get());
        // Delphi reads neither, but a form text can say so: one way the plug-in writes its own error
        // text, the other a C++ exception, which the guard reports.
        if (StoredSide(*object, QStringLiteral("Width")) < 0) {
            loupeplugin::ToShortString(name + QStringLiteral(": negative width"), errorBuffer, maxLength);
            return nullptr;
        }
        if (StoredSide(*object, QStringLiteral("Height")) < 0)
            throw std::domain_error(name.toStdString() + ": negative height");
        // An empty text shows nothing, as in Delphi: a form of no size, which the viewer leaves
        // unseen where the object stands.
        const bool shows = name.compare(QLatin1String("TText"), Qt::CaseInsensitive) != 0 ||
                           !object->StrValue(QStringLiteral("Text")).isEmpty();
        FitFormAround(form.get(), object, shows);
        return form.release();
    });
}
