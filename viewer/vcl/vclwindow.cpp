#include "viewer/vcl/vclwindow.h"

#include "auxwin/imagesource.h"
#include "auxwin/showimglist.h"
#include "classlib/errors.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/imagelist.h"
#include "classlib/vcl/menus.h"
#include "engine/dialect.h"
#include "support/screenscale.h"
#include "support/settings.h"

#include <QFileInfo>
#include <QScrollArea>
#include <optional>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr WindowTraits kVclWindow{
    .objectName = u"F_VCLWindowDisplay",
    .caption = u"VCLWindowDisplay",
    .program = u"vclloupe",
    .formPage = u"DFM",
    .formButtonName = u"bnDFM",
    .formButtonHint = QT_TRANSLATE_NOOP("viewer", "DFM zeigen"),
    .headerName = u"pnFileName",
    .runtimeButtonName = u"rtButton",
    .designtimeButtonName = u"dtButton",
    .formAreaName = u"pnDFMBack",
    .headerHeight = 24,
    .pageButtonWidth = 40,
    .lookButtonWidth = 23,
    .buttonHeight = 0,
    .formExtension = u".dfm",
    .firstLoadDelay = 1000,
    .noFileMessage = QT_TRANSLATE_NOOP(
        "viewer",
        "Als Parameter wird ein Dateiname erwartet (Dateien mit Endung \".dfm,.pas,.dpr,.inc,.ini\"). "
        "FireMonkey-Formulare (.fmx) zeigt fmxloupe. Ohne Datei: vclloupe --choose"),
    .shownKinds =
        QT_TRANSLATE_NOOP("viewer", "Als Parameter wird eine Datei mit Endung .dfm, .pas, .dpr, .cpp, .h, "
                                    ".hpp, .cbproj, .inc oder .ini erwartet. FireMonkey-Formulare (.fmx) "
                                    "zeigt fmxloupe."),
    .handOverInterval = 0, // vclloupe takes no files from a host
    .iniHighlighting = true,
    .platformViews = false,
    .sourceFirst = true,
    .failedLoad = FailedLoad::ShowsErrors,
    .formButton = FormButton::ShownLook,
    .unitReading = UnitReading::EachClick,
};

// An image list of the shown form, as the image list window draws and exports it.
class VclImages final : public auxwin::TImageSource {
public:
    explicit VclImages(const vcl::TImageList& list) : list_(list) {}
    int Count() const override { return list_.Count(); }
    QSize ImageSize() const override { return {list_.ImageWidth(), list_.ImageHeight()}; }
    void Draw(QPainter& painter, int x, int y, int index) const override {
        list_.Draw(painter, x, y, index, true);
    }

private:
    // Borrowed: the adapter must be gone before the list is.
    const vcl::TImageList& list_;
};

} // namespace

const WindowTraits& VclWindowTraits() {
    return kVclWindow;
}

QString NoFileMessage() {
    return TraitsText(kVclWindow.noFileMessage);
}

// Calls the two-argument overload of the shared window, so this is no recursion.
QString UnshownFileMessage(const QString& file) {
    return UnshownFileMessage(file, kVclWindow);
}

int RunVclWindow(const QString& file, bool choose) {
    return RunViewerWindow<TF_VCLWindowDisplay>(file, kVclWindow, choose);
}

TF_VCLWindowDisplay::TF_VCLWindowDisplay(const QString& file, QWidget* parent)
    : TViewerWindow(file, kVclWindow, engine::VclDialect(), *this, parent) {
    // Forms are scaled to the screen's resolution in the quarter steps Windows offers, less what Qt
    // draws larger by itself (its device pixel ratio): never twice.
    vcl::TCustomForm::SetScreenPixelsPerInch(
        qRound(vcl::TCustomForm::kScreenPixelsPerInch * support::RefreshScreenScaleFactor() /
               support::ScreenPixelRatio()));
}

// Bases go in reverse order, TFormHost before TViewerWindow, so releasing the form from the base
// destructor would call a host that no longer exists.
TF_VCLWindowDisplay::~TF_VCLWindowDisplay() {
    ReleaseForm(); // while this host can free it
}

void TF_VCLWindowDisplay::EmbedForm(classlib::TComponent* created, QScrollArea* area) {
    auto* form = dynamic_cast<vcl::TControl*>(created);
    if (!form || !form->Widget())
        return;
    form->SetBounds(0, 0, form->Width(), form->Height());
    area->setWidget(form->Widget());
    form->Widget()->show();
    // Repeated now that the scroll area has taken the widget over and shown it, so that position
    // 0,0 and the form's size hold in the new parent.
    form->SetBounds(0, 0, form->Width(), form->Height());
}

void TF_VCLWindowDisplay::FreeForm(classlib::TComponent* form, QScrollArea* area) {
    area->takeWidget(); // the form's widget goes with the form
    delete form;
}

// The result decides whether the caller shows the menu bar; false leaves it hidden.
bool TF_VCLWindowDisplay::FillMenuBar(classlib::TComponent* component, QMenuBar* bar) {
    auto* menu = dynamic_cast<vcl::TMainMenu*>(component);
    if (!menu)
        return false;
    menu->FillMenuBar(bar);
    return true;
}

void TF_VCLWindowDisplay::OpenImageList(classlib::TComponent* list) {
    auxwin::TF_ShowImgList window(this, support::SettingsFilePath(),
                                  QFileInfo(session_.ShownFile()).absolutePath());
    std::optional<VclImages> images;
    if (const auto* imageList = dynamic_cast<const vcl::TImageList*>(list))
        images.emplace(*imageList);
    window.IL = images ? &*images : nullptr;
    window.setWindowTitle(list->Name());
    window.exec();
}

QWidget* TF_VCLWindowDisplay::ControlWidget(classlib::TComponent* component) {
    auto* control = dynamic_cast<vcl::TControl*>(component);
    return control ? control->Widget() : nullptr;
}

QMenu* TF_VCLWindowDisplay::CreatePopupMenu(classlib::TComponent* control) {
    // Through the base, where every control's menu is asked for; a control without one leaves the
    // click to its parents, as a right click goes on to them.
    for (auto* c = dynamic_cast<widgets::TWidgetControl*>(control); c; c = c->ParentControl())
        if (QMenu* menu = c->CreatePopupMenu())
            return menu;
    return nullptr;
}

} // namespace viewer
