/*
 * Builds the window's tools on one tool site and gives the window a single object to call them
 * through. The constructor does the wiring: it creates the tools in an order that their
 * dependencies fix, copies the pointers to their controls, then links the zoom with the structure
 * tool. The methods after it hold no logic or state of their own; each hands its arguments on to
 * the tool that does the work.
 */
#include "viewer/window/desktoptools.h"

#include "viewer/window/appicon.h"
#include "viewer/window/tools/comparetool.h"
#include "viewer/window/tools/findtool.h"
#include "viewer/window/tools/keyboardtool.h"
#include "viewer/window/tools/linttool.h"
#include "viewer/window/tools/opentool.h"
#include "viewer/window/tools/projecttool.h"
#include "viewer/window/tools/structuretool.h"
#include "viewer/window/tools/toolsite.h"
#include "viewer/window/tools/zoomtool.h"

#include <QMainWindow>
#include <QToolButton>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The checked buttons of the header stand out: which page and which look is shown.
const QString kHeaderStyle =
    u"QToolButton { border: 1px solid #8c8c8c; border-radius: 2px; background: #f2f2f2; padding: 0px 3px; }"
    u"QToolButton[checkable=\"true\"] { padding: 0px 1px; }"
    u"QToolButton[popupMode=\"1\"] { padding-right: 15px; }"
    u"QToolButton[popupMode=\"2\"] { padding-right: 10px; }" // the menu's arrow clear of the text
    u"QToolButton:hover { background: #e3ecf8; }"
    u"QToolButton:checked { background: #1f5fa8; color: white; font-weight: bold; border-color: #0c3a6e; }"_s;

// The structure pane's splitter takes the form area before the zoom view goes beside it.
TStructureTool& NewStructure(TToolSite& site) {
    // Runs inside the constructor's initialiser list, as the structure tool is needed there
    // already. TFormZoom looks at the scroll area's parent only once, in its constructor: with a
    // splitter there the zoom view is inserted into it, otherwise it just gets the same parent.
    site.Window().setWindowIcon(AppIcon());
    site.Header().setStyleSheet(kHeaderStyle);
    return *new TStructureTool(site);
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. Zooming
// takes Structure's button, Keyboard and Comparing take Zooming's FormZoom, and the control
// pointers are read from finished tools, so a member moved up in the header could read a reference
// not yet bound.
TDesktopTools::TDesktopTools(TToolSite& site)
    : QObject(&site), Opening(*new TOpenTool(site)), Structure(NewStructure(site)),
      Zooming(*new TZoomTool(site, *Structure.bnStructure)), Finding(*new TFindTool(site)),
      Keyboard(*new TKeyboardTool(site, *Zooming.FormZoom)), Project(*new TProjectTool(site)),
      Comparing(*new TCompareTool(site, *Zooming.FormZoom)), bnOpen(Opening.bnOpen),
      PopupRecent(Opening.PopupRecent), bnStructure(Structure.bnStructure), bnAbout(Keyboard.bnAbout),
      lbZoom(Zooming.lbZoom), pnFind(Finding.pnFind), pnStructure(Structure.pnStructure),
      spForm(Structure.spForm), FormZoom(Zooming.FormZoom), lbProject(Project.lbProject),
      bnProject(Project.bnProject), pnProject(Project.pnProject), spMain(Project.spMain) {
    setObjectName(u"DesktopTools"_s);
    // Structure exists before the zoom does, so it gets FormZoom afterwards; the connection then
    // calls Reframe on every zoomed signal.
    Structure.SetZoom(FormZoom);
    connect(&Zooming, &TZoomTool::zoomed, &Structure, &TStructureTool::Reframe);
    // Needs the finished Structure; no member keeps it, as no method here calls it.
    new TLintTool(site, Structure);
}

void TDesktopTools::OpenDialog() {
    Opening.OpenDialog();
}

bool TDesktopTools::Open(const QString& path) {
    return Opening.Open(path);
}

void TDesktopTools::FillRecentMenu() {
    Opening.FillRecentMenu();
}

void TDesktopTools::ShowStructure(bool shown) {
    Structure.ShowStructure(shown);
}

void TDesktopTools::SelectOnForm(int index) {
    Structure.SelectOnForm(index);
}

QWidget* TDesktopTools::SelectionFrame() const {
    return Structure.SelectionFrame();
}

void TDesktopTools::ShowFormText(int line) {
    Structure.ShowFormText(line);
}

int TDesktopTools::Zoom() const {
    return Zooming.Zoom();
}

void TDesktopTools::SetZoom(int percent) {
    Zooming.SetZoom(percent);
}

void TDesktopTools::ZoomStep(int steps) {
    Zooming.ZoomStep(steps);
}

bool TDesktopTools::OpenEventsForFocus() {
    return Keyboard.OpenEventsForFocus();
}

void TDesktopTools::ShowAbout() {
    Keyboard.ShowAbout();
}

} // namespace viewer
