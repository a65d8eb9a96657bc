/*
 * Adds the find bar to the source pane's layout and drives it from an event filter on the whole
 * application. The filter acts while the source page is shown and the receiver belongs to this
 * window. A handled key returns true and goes no further; others travel on to the focused widget.
 */
#include "viewer/window/tools/findtool.h"

#include "viewer/window/findbar.h"
#include "viewer/window/sourcepane.h"
#include "viewer/window/tools/toolsite.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

namespace viewer {

TFindTool::TFindTool(TToolSite& site) : QObject(&site), site_(site) {
    TSourcePane& pane = site.SourcePane();
    pnFind = new TFindBar(pane.AdvMemo1, &pane);
    pane.layout()->addWidget(pnFind);
    qApp->installEventFilter(this);
}

TFindTool::~TFindTool() {
    qApp->removeEventFilter(this);
}

bool TFindTool::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !site_.SourceShown() || !WidgetOfWindow(watched, site_.Window()))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad bit is dropped because the comparisons below are exact: Ctrl+Shift+F, for one, is
    // not taken.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool none = mods == Qt::NoModifier;
    switch (key->key()) {
    case Qt::Key_F:
        if (!ctrl)
            return false;
        pnFind->StartFind();
        return true;
    case Qt::Key_G:
        if (!ctrl)
            return false;
        pnFind->StartGoToLine();
        return true;
    case Qt::Key_F3:
        if (!none && mods != Qt::ShiftModifier)
            return false;
        // The flag is true for plain F3 and false for Shift+F3.
        pnFind->FindNext(none);
        return true;
    case Qt::Key_Escape:
        if (!none || !pnFind->isVisible())
            return false;
        pnFind->Close();
        return true;
    default:
        return false;
    }
}

} // namespace viewer
