// A sample plug-in: real controls for two classes the viewer does not know. TSampleGauge is a
// control of its own (a progress bar); TSampleGrid is the class library's string grid under
// another name. Both read their properties from the object text with the class library's reader.
#include "classlib/classes.h"
#include "classlib/reader.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/vcl/control.h"
#include "plugins/sdk/loupeplugin.h"

#include <QProgressBar>
#include <stdexcept>

namespace {

using classlib::TComponent;

const char* const kSchema = R"(
enum TSampleGaugeKind = gkHorizontalBar gkVerticalBar
class TSampleGauge : TCustomControl
  Align: TAlign
  Kind: TSampleGaugeKind
  MinValue: Integer
  MaxValue: Integer
  Progress: Integer
  Visible: Boolean
  events: OnClick OnDblClick
  default MaxValue = 100
class TSampleGrid : TStringGrid
)";

class TSampleGauge : public vcl::TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override { return new QProgressBar(); }
    void UpdateWidget() override {
        TControl::UpdateWidget();
        auto* bar = static_cast<QProgressBar*>(Widget());
        bar->setOrientation(IdentValue(QStringLiteral("Kind")) == QLatin1String("gkVerticalBar")
                                ? Qt::Vertical
                                : Qt::Horizontal);
        bar->setRange(int(IntValue(QStringLiteral("MinValue"))),
                      int(IntValue(QStringLiteral("MaxValue"), 100)));
        bar->setValue(int(IntValue(QStringLiteral("Progress"))));
    }
};

TComponent* CreateGauge(const classlib::TClassInfo* classInfo, TComponent* owner) {
    return new TSampleGauge(classInfo, owner);
}

void RegisterSampleClasses() {
    static const bool registered = [] {
        classlib::Schema().Add(QStringLiteral("VCLSampleGauges"), QString::fromLatin1(kSchema));
        classlib::Schema().Resolve();
        classlib::RegisterClass(QStringLiteral("TSampleGauge"), CreateGauge);
        classlib::RegisterClass(QStringLiteral("TSampleGrid"));
        return true;
    }();
    Q_UNUSED(registered);
}

// Creates the object the block declares, reads its properties and nested objects, and places it
// inside the placeholder; it belongs to the placeholder's owner, so it goes with the form.
TComponent* ReadObject(const QString& className, classlib::TMemoryStream& block, TComponent* placeholder) {
    const std::string binary = classlib::streaming::ObjectTextToBinary(classlib::StdView(block.Bytes()));
    TComponent* control = classlib::CreateComponent(className, placeholder->Owner());
    try {
        classlib::TReader(binary).ReadRootComponent(control);
    } catch (...) {
        delete control;
        throw;
    }
    control->SetParentComponent(placeholder);
    if (control->Tag() == 0) // a Tag the form text gives stays; the viewer then uses the control itself
        control->SetTag(reinterpret_cast<qintptr>(control));
    return control;
}

} // namespace

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return new classlib::TMemoryStream(QByteArrayLiteral("TSampleGauge\r\nTSampleGrid\r\n"));
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* placeholder, unsigned char* errorBuffer, int maxLength) {
    return LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, {
        RegisterSampleClasses();
        const QString name = loupeplugin::FromShortString(className);
        TComponent* control = ReadObject(name, *objectBlock, placeholder);
        if (name.compare(QLatin1String("TSampleGauge"), Qt::CaseInsensitive) == 0 &&
            control->IntValue(QStringLiteral("MaxValue"), 100) <=
                control->IntValue(QStringLiteral("MinValue"))) {
            delete control;
            loupeplugin::ToShortString(QStringLiteral("TSampleGauge: MaxValue must exceed MinValue"),
                                       errorBuffer, maxLength);
            return nullptr;
        }
        if (control->IntValue(QStringLiteral("RowCount"), 5) < 0) {
            delete control;
            throw std::invalid_argument("TSampleGrid: negative RowCount"); // the guard reports it
        }
        return control;
    });
}
