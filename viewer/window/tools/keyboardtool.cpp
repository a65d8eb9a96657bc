/*
 * Gives the form's live controls and the program itself their keys through an event filter on the
 * application. A menu key goes from the focused widget to the component it belongs to, then
 * through the site's ordinary click handling, after which the events menu is moved under the
 * control. F1 and the header button both end in the about box.
 */
#include "viewer/window/tools/keyboardtool.h"

#include "engine/formwalk.h"
#include "viewer/window/eventsmenu.h"
#include "viewer/window/formhost.h"
#include "viewer/window/formzoom.h"
#include "viewer/window/tools/toolsite.h"
#include "viewer/window/viewersession.h"

#include <QApplication>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QToolButton>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

TKeyboardTool::TKeyboardTool(TToolSite& site, TFormZoom& zoom) : QObject(&site), site_(site), zoom_(zoom) {
    bnAbout = HeaderButton(&site.Header(), u"bnAbout"_s, u"?"_s, tr("Über dieses Programm"));
    connect(bnAbout, &QToolButton::clicked, this, &TKeyboardTool::ShowAbout);
    site.HeaderRow().addSpacing(6);
    site.HeaderRow().addWidget(bnAbout);
    qApp->installEventFilter(this);
}

TKeyboardTool::~TKeyboardTool() {
    qApp->removeEventFilter(this);
}

// Climbs from widget through its parents and at each level searches the form's members for one
// whose control is that very widget. So the inner edit field of a compound control leads to the
// component around it. The climb stops before the form widget, so the form itself gives nullptr,
// as does a missing form.
classlib::TComponent* TKeyboardTool::ComponentOfWidget(QWidget* widget) const {
    classlib::TComponent* form = site_.Session().DFMView.FormDyna;
    QWidget* formWidget = zoom_.FormWidget();
    for (; form && widget && widget != formWidget; widget = widget->parentWidget()) {
        classlib::TComponent* found = nullptr;
        engine::ForEachFormMember(form,
                                  [&](classlib::TComponent* c, classlib::TComponent*, engine::FormMember) {
                                      if (site_.Host().ControlWidget(c) == widget)
                                          found = c;
                                      // Returning false asks the walk to stop at the first match.
                                      return found == nullptr;
                                  });
        if (found)
            return found;
    }
    return nullptr;
}

bool TKeyboardTool::OpenEventsForFocus() {
    QWidget* focus = QApplication::focusWidget();
    QWidget* formWidget = zoom_.FormWidget();
    if (focus == zoom_.ZoomView() && formWidget) // zoomed, the view passes the keys on
        focus = formWidget->focusWidget();
    if (!focus || !formWidget || !site_.FormShown() || !formWidget->isAncestorOf(focus))
        return false;
    classlib::TComponent* component = ComponentOfWidget(focus);
    if (!component)
        return false;
    // The click decides whether a menu appears; what follows only moves one that is visible. The
    // result is true even without a menu, because the key has found its component.
    site_.Click(component);
    TEventsMenu& menu = site_.EventsMenu();
    if (menu.isVisible()) {
        QWidget* control = site_.Host().ControlWidget(component);
        QWidget* at = control ? control : focus;
        // The control's lower left corner in form coordinates: a direct child at (40, 30) that is
        // 21 high gives (40, 51).
        const QPoint below = at->mapTo(formWidget, QPoint(0, at->height()));
        QGraphicsView* view = zoom_.ZoomView();
        // Zoomed, the form is drawn in a graphics scene, so the point has to pass through the
        // view's transformation, and from there through the viewport, whose coordinates
        // mapFromScene returns. Unzoomed, the form widget can map it directly.
        menu.move(zoom_.Area() == view ? view->viewport()->mapToGlobal(view->mapFromScene(QPointF(below)))
                                       : formWidget->mapToGlobal(below));
    }
    return true;
}

bool TKeyboardTool::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !WidgetOfWindow(watched, site_.Window()))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && key->key() == Qt::Key_F1) {
        ShowAbout();
        return true;
    }
    // The result is passed on, so with no control of the form focused the key still reaches its
    // receiver.
    if ((mods == Qt::NoModifier && key->key() == Qt::Key_Menu) ||
        (mods == Qt::ShiftModifier && key->key() == Qt::Key_F10))
        return OpenEventsForFocus();
    return false;
}

void TKeyboardTool::ShowAbout() {
    const QString program = site_.Session().DFMView.dialect().programName;
    // The box is on the stack and exec runs its own event loop, so the call returns once the box
    // is closed.
    QMessageBox box(&site_.Window());
    box.setObjectName(u"AboutBox"_s);
    box.setWindowTitle(tr("Über %1").arg(program));
    box.setIconPixmap(site_.Window().windowIcon().pixmap(64, 64));
    box.setTextFormat(Qt::RichText);
    box.setText(
        u"<b>"_s + program + u"</b> "_s + tr("Version %1").arg(QStringLiteral(LOUPE_VERSION)) + u"<p>"_s +
        tr("Zeigt Delphi-Formulare als lebende Formulare und springt zu ihren Ereignisbehandlern im "
           "Quelltext.") +
        u"</p><p>"_s +
        tr("Lizenz: dem Quellpaket liegt keine Lizenzdatei bei; es gilt, was seine Autoren festlegen.") +
        u"</p><p>Qt "_s + QString::fromLatin1(qVersion()) + u", QScintilla.</p>"_s);
    box.exec();
}

} // namespace viewer
