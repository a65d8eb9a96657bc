#pragma once
// The zoom of the shown form: its label in the header, Ctrl+wheel over the form, and on the form
// page Ctrl+plus, Ctrl+minus and Ctrl+0 (back to 100 %), in the steps of a zoom list.

#include <QObject>

class QLabel;
class QWidget;

namespace viewer {

class TFormZoom;
class TToolSite;

class TZoomTool : public QObject {
    Q_OBJECT
public:
    // The label goes into the header row before before (a widget of the row).
    TZoomTool(TToolSite& site, QWidget& before);
    ~TZoomTool() override;

    QLabel* lbZoom;
    TFormZoom* FormZoom;

    // The zoom in percent; SetZoom keeps it within 25 to 400.
    int Zoom() const;
    void SetZoom(int percent);
    void ZoomStep(int steps);

signals:
    void zoomed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TToolSite& site_;
};

} // namespace viewer
