#pragma once
// The main window of fmxloupe: the shared viewer window serving FireMonkey forms. A created form's
// controls move into a frame of the window (the frame rectangle with its inner panel), which the
// user can resize with the selection frame's grips to try the form's layout; after each load the
// window takes the look of the form's target platform.

#include "viewer/window/formhost.h"
#include "viewer/window/viewerwindow.h"

class QListWidgetItem;

namespace fmx {
class TFmxControl;
struct StyleSet;
} // namespace fmx

namespace viewer {

// The resize frame over the frame rectangle: drawn always with a grip at each corner and edge
// centre; it takes the mouse only while sizing is on, else clicks pass to the controls below.
class TSelectionFrame : public QWidget {
    Q_OBJECT
public:
    explicit TSelectionFrame(QWidget* parent);

    static constexpr int kGripSize = 3; // the grips' half width
    void SetHitTest(bool on);
    bool HitTest() const { return hitTest_; }
    // The grip centres, local coordinates, corners first (top left, top right, bottom right, bottom
    // left), then the edge centres (top, right, bottom, left).
    QList<QPoint> GripPoints() const;

signals:
    // The frame got new bounds by a drag of its grips.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool hitTest_ = false;
    int grip_ = -1; // the grip being dragged
    QPoint pressPos_;
    QRect pressGeometry_;
};

class TF_FMXWindowDisplay : public TViewerWindow, private TFormHost {
    Q_OBJECT
public:
    explicit TF_FMXWindowDisplay(const QString& file, QWidget* parent = nullptr);
    ~TF_FMXWindowDisplay() override;

    // The shared controls have their FMX names (bnFMX, bnRT, bnDT, lbFMXFileName, ScrollBox1) from
    // the window traits; the frame's are "Rectangle1", "Selection1" and "bnSize".

    // The inner panel of the frame that holds the shown form's controls; null without a form.
    fmx::TFmxControl* FramePanel() const { return panelx; }

    // The session's state by the FMX names: the runtime look chosen, the form of the last load, the
    // unit the source page read since (empty: the next PAS click reads it).
    const bool& RTView;
    const QString& AFMXFile;
    const QString& APasFile;

    void bnSizeClick();
    void Selection1Resize();
    void lbMissingDblClick(QListWidgetItem* item);
    // Moves the children of form into parent, keeping their order, positions and alignment.
    static void EmbeddForm(fmx::TFmxControl* parent, fmx::TFmxControl* form);
    // The look chosen for the last form's target platform.
    const fmx::StyleSet& ActiveStyle() const;
    // The scale the content is drawn at (the screen scale once it was above 1).
    double ContentScale() const { return contentScale_; }

private:
    QToolButton* bnSize;
    // The frame: its rectangle (8 px border), the inner panel that takes the form's controls and the
    // selection frame on top of the rectangle with the same bounds.
    QWidget* Rectangle1;
    fmx::TFmxControl* panelx;
    TSelectionFrame* Selection1;

    // The look of the form's platform and its main menu in the viewer's menu bar.
    void FormShown() override;
    void ChooseStyle(const QString& platform);
    void ApplyStyle();
    // Rectangle1 and panelx to bounds (content coordinates); panelx lays its controls out anew.
    void SetFrameBounds(const QRect& bounds);

    void EmbedForm(classlib::TComponent* form, QScrollArea* area) override;
    void FreeForm(classlib::TComponent* form, QScrollArea* area) override;
    bool FillMenuBar(classlib::TComponent* menu, QMenuBar* bar) override;
    void OpenImageList(classlib::TComponent* list) override;
    QWidget* ControlWidget(classlib::TComponent* component) override;
    QMenu* CreatePopupMenu(classlib::TComponent* control) override;

    QWidget* content_; // the scroll area's widget: the frame rectangle and the selection frame
    double contentScale_ = 1;
};

const WindowTraits& FmxWindowTraits();

// The program's window entry (RunViewerWindow with the FMX window).
int RunFmxWindow(const QString& file, bool choose = false);

} // namespace viewer
