#include "viewer/window/formzoom.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollArea>
#include <QSplitter>
#include <algorithm>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

namespace {

class TZoomView final : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;
    bool DeliverToView(QEvent* event) {
        viewportEvent(event);
        return true;
    }
};

// Shows to in from's place: in a splitter, with from's size.
void Swap(QWidget* from, QWidget* to) {
    auto* split = qobject_cast<QSplitter*>(from->parentWidget());
    QList<int> sizes = split ? split->sizes() : QList<int>();
    to->show();
    from->hide();
    if (!split)
        return;
    sizes[split->indexOf(to)] = sizes[split->indexOf(from)];
    sizes[split->indexOf(from)] = 0;
    split->setSizes(sizes);
}

} // namespace

TFormZoom::TFormZoom(QScrollArea* area) : QObject(area), area_(area) {
    view_ = new TZoomView(new QGraphicsScene(this));
    setParent(view_); // its filter goes with the view
    view_->setObjectName(u"gvZoom"_s);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                          QPainter::SmoothPixmapTransform);
    view_->setBackgroundBrush(area->palette().window());
    view_->setFrameShape(area->frameShape());
    view_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Beside the scroll area, in its splitter or layout, shown instead of it.
    if (auto* split = qobject_cast<QSplitter*>(area->parentWidget()))
        split->insertWidget(split->indexOf(area) + 1, view_);
    else
        view_->setParent(area->parentWidget());
    view_->hide();
    viewport_ = view_->viewport();
}

bool TFormZoom::eventFilter(QObject* watched, QEvent* event) {
    // The click reporting of the class library counts a mouse event at its first receiver only,
    // and a release outside a control ends the press on one. The view hands each mouse event on to
    // the form's control under it; the viewport's own copy goes to the view past the application's
    // filters, so that the reporting sees the control's.
    // The viewport as it was made: while the view is destroyed its children still send events
    // through this filter, when the view is no scroll area any more to ask for it.
    if (watched == viewport_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick))
        return static_cast<TZoomView*>(view_)->DeliverToView(event);
    return false;
}

QWidget* TFormZoom::FormWidget() const {
    return proxy_ ? proxy_->widget() : area_->widget();
}

QWidget* TFormZoom::Area() const {
    return proxy_ ? static_cast<QWidget*>(view_) : area_;
}

void TFormZoom::SetPercent(int percent) {
    percent_ = std::clamp(percent, kMin, kMax);
    Apply();
}

void TFormZoom::FormEmbedded() {
    if (proxy_ && !proxy_->widget())
        delete proxy_;
    Apply();
}

void TFormZoom::Apply() {
    if (percent_ == 100) {
        if (!proxy_)
            return;
        QWidget* form = proxy_->widget();
        proxy_->setWidget(nullptr); // hands the widget back; the form owns it
        delete proxy_;
        if (form && !area_->widget()) {
            area_->setWidget(form);
            form->show();
        }
        Swap(view_, area_);
        return;
    }
    if (!proxy_) {
        QWidget* form = area_->takeWidget(); // without parent now, as a proxy wants it
        if (!form) {
            if (view_->isVisible())
                Swap(view_, area_);
            return;
        }
        proxy_ = view_->scene()->addWidget(form);
        // Before the click reporting, which installs its filter with the first form.
        qApp->installEventFilter(this);
        form->show();          // taken out of the scroll area it was hidden
        if (view_->isHidden()) // a form loaded while zoomed finds the view shown, the area at no size
            Swap(area_, view_);
    }
    const qreal scale = percent_ / 100.0;
    view_->setTransform(QTransform::fromScale(scale, scale));
    view_->setSceneRect(proxy_->geometry());
}

} // namespace viewer
