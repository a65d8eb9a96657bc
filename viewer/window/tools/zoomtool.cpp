/*
 * Lets the user zoom the form by wheel and keys. An application-wide event filter turns these into
 * ZoomStep or SetZoom calls. Steps end in SetZoom too, which hands the percentage to TFormZoom,
 * reads back the value it kept for the label and emits zoomed. The tool holds no percentage of its
 * own.
 */
#include "viewer/window/tools/zoomtool.h"

#include "viewer/window/formzoom.h"
#include "viewer/window/tools/toolsite.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QWheelEvent>
#include <algorithm>
#include <array>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// Must stay ascending: ZoomStep searches it with lower_bound.
constexpr std::array kZoomSteps = {25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

} // namespace

TZoomTool::TZoomTool(TToolSite& site, QWidget& before) : QObject(&site), site_(site) {
    lbZoom = new QLabel(&site.Header());
    lbZoom->setObjectName(u"lbZoom"_s);
    lbZoom->setToolTip(tr("Zoom des Formulars (Strg+Mausrad, Strg+Plus, Strg+Minus, Strg+0)"));
    QHBoxLayout& row = site.HeaderRow();
    const int at = row.indexOf(&before);
    row.insertWidget(at, lbZoom);
    row.insertSpacing(at + 1, 6);
    FormZoom = new TFormZoom(&site.FormArea());
    connect(&site, &TToolSite::formLoaded, FormZoom, &TFormZoom::FormEmbedded);
    // On the application, since key and wheel events go to whichever child widget has the focus or
    // the pointer.
    qApp->installEventFilter(this);
    SetZoom(100);
}

TZoomTool::~TZoomTool() {
    qApp->removeEventFilter(this);
}

int TZoomTool::Zoom() const {
    return FormZoom->Percent();
}

void TZoomTool::SetZoom(int percent) {
    FormZoom->SetPercent(percent);
    lbZoom->setText(QString::number(FormZoom->Percent()) + u" %"_s);
    emit zoomed();
}

void TZoomTool::ZoomStep(int steps) {
    const int zoom = Zoom();
    const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    auto index = int(at - kZoomSteps.begin());
    // Between two steps the search has already found the next larger one, so zooming in stays
    // there: from 80, index 5 gives 90, while one step back gives 75.
    if (steps < 0 || (at != kZoomSteps.end() && *at == zoom))
        index += steps;
    SetZoom(kZoomSteps[size_t(std::clamp(index, 0, int(kZoomSteps.size()) - 1))]);
}

bool TZoomTool::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Wheel)
        return false;
    QWidget* widget = WidgetOfWindow(watched, site_.Window());
    if (!widget)
        return false;
    if (type == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* area = FormZoom->Area();
        if (wheel->modifiers() != Qt::ControlModifier || (widget != area && !area->isAncestorOf(widget)))
            return false;
        if (const int delta = wheel->angleDelta().y(); delta != 0)
            ZoomStep(delta > 0 ? 1 : -1);
        // Taken even without a vertical delta, so that Ctrl+wheel does not also scroll the area.
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Keypad keys carry KeypadModifier, which would defeat the exact comparisons below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    if (!site_.FormShown())
        return false;
    // Shift is allowed because some layouts have plus as the shifted equals key.
    if ((ctrl || mods == (Qt::ControlModifier | Qt::ShiftModifier)) &&
        (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal)) {
        ZoomStep(1);
        return true;
    }
    if (ctrl && key->key() == Qt::Key_Minus) {
        ZoomStep(-1);
        return true;
    }
    if (ctrl && key->key() == Qt::Key_0) {
        SetZoom(100);
        return true;
    }
    return false;
}

} // namespace viewer
