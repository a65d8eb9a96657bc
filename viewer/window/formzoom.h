#pragma once
// The zoom of the shown form (25 to 400 %). The form's widget keeps its own size and layout; zoomed,
// it is taken out of the form page's scroll area into a graphics view that draws it scaled and hands
// it the mouse and the keys, so that clicks still reach its controls. At 100 % it goes back.

#include <QObject>
#include <QPointer>

class QGraphicsProxyWidget;
class QGraphicsView;
class QScrollArea;
class QWidget;

namespace viewer {

class TFormZoom : public QObject {
    Q_OBJECT
public:
    // area: where the form host embeds the form. The view takes area's place when zoomed.
    explicit TFormZoom(QScrollArea* area);

    QGraphicsView* ZoomView() const { return view_; }
    int Percent() const { return percent_; }
    // Clamped to 25 to 400.
    void SetPercent(int percent);
    // After a new form was embedded: zoomed like the one before.
    void FormEmbedded();
    // The shown form's widget, zoomed or not; null when none is shown.
    QWidget* FormWidget() const;
    // The widget the form area shows: the scroll area, or the zoom view.
    QWidget* Area() const;

    static constexpr int kMin = 25;
    static constexpr int kMax = 400;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QScrollArea* area_;
    QGraphicsView* view_;
    QWidget* viewport_;                    // the view's, compared only
    QPointer<QGraphicsProxyWidget> proxy_; // goes with the form's widget when the form is freed
    int percent_ = 100;
};

} // namespace viewer
