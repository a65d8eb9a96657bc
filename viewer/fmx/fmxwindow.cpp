#include "viewer/fmx/fmxwindow.h"

#include "classlib/classes.h"
#include "classlib/fmx/control.h"
#include "classlib/fmx/menus.h"
#include "engine/dfmview.h"
#include "engine/dialect.h"
#include "engine/inheritance.h"
#include "support/messages.h"
#include "support/screenscale.h"
#include "viewer/window/desktoptools.h"
#include "viewer/window/filekinds.h"
#include "viewer/window/missingpane.h"
#include "viewer/window/sourcepane.h"
#include "viewer/window/tools/toolsite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr WindowTraits kFmxWindow{
    .objectName = u"F_FMXWindowDisplay",
    .caption = u"FMXWindowDisplay",
    .program = u"fmxloupe",
    .formPage = u"FMX",
    .formButtonName = u"bnFMX",
    .formButtonHint = QT_TRANSLATE_NOOP("viewer", "FMX zeigen"),
    .headerName = u"lbFMXFileName",
    .runtimeButtonName = u"bnRT",
    .designtimeButtonName = u"bnDT",
    .formAreaName = u"ScrollBox1",
    .headerHeight = 27,
    .pageButtonWidth = 46,
    .lookButtonWidth = 46,
    .buttonHeight = 22,
    .formExtension = u".fmx",
    .firstLoadDelay = 500,
    .noFileMessage = QT_TRANSLATE_NOOP(
        "viewer",
        "Es wird die Angabe eines Dateinamens erwartet (Dateien mit Endung \".fmx,.pas,.dpr,.inc,.ini\"). "
        "Ohne Datei: fmxloupe --choose"),
    .shownKinds =
        QT_TRANSLATE_NOOP("viewer", "Als Parameter wird eine Datei mit Endung .fmx, .pas, .dpr, .cpp, .h, "
                                    ".hpp, .cbproj, .inc oder .ini erwartet."),
    .handOverInterval = 250,
    .iniHighlighting = false,
    .platformViews = true,
    .sourceFirst = false, // the form page until the file is read, whatever the file
    .failedLoad = FailedLoad::KeepsPage,
    .formButton = FormButton::ReloadsRuntime,
    .unitReading = UnitReading::OncePerForm,
};

constexpr int kFrameBorder = 8; // the frame rectangle's border, and the inner panel's margin in it
const QString kButtonLook = u"bnFMXStyle1"_s;

// The frame rectangle: a border of kFrameBorder around the form's background.
class TFrameRectangle : public QWidget {
public:
    // form: the created form, whose background shows inside the border.
    TFrameRectangle(QWidget* parent, fmx::TFmxForm* form) : QWidget(parent), form_(form) {
        setObjectName(u"Rectangle1"_s);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xA0, 0xA0, 0xA0));
        const QRectF inner = rect().adjusted(kFrameBorder, kFrameBorder, -kFrameBorder, -kFrameBorder);
        if (form_)
            form_->PaintFill(p, inner);
        else
            p.fillRect(inner, fmx::CurrentStyleSet().formFill);
    }

private:
    fmx::TFmxForm* form_; // freed with the frame (FreeForm)
};

} // namespace

const WindowTraits& FmxWindowTraits() {
    return kFmxWindow;
}

int RunFmxWindow(const QString& file, bool choose) {
    return RunViewerWindow<TF_FMXWindowDisplay>(file, kFmxWindow, choose);
}

// ---- selection frame ----------------------------------------------------------------------------

TSelectionFrame::TSelectionFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(u"Selection1"_s);
    SetHitTest(false);
}

void TSelectionFrame::SetHitTest(bool on) {
    hitTest_ = on;
    // Qt goes by this attribute alone, so it must change together with hitTest_.
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

// The centres lie kGripSize inside the edges so that the grips fit in the widget. At 100 by 60 the
// corners are (3, 3), (96, 3), (96, 56), (3, 56) and the edge centres (50, 3), (96, 30), (50, 56),
// (3, 30). mouseMoveEvent uses the position in this list as the row of kMoves, so both orders must
// match.
QList<QPoint> TSelectionFrame::GripPoints() const {
    const int l = kGripSize, t = kGripSize, r = width() - 1 - kGripSize, b = height() - 1 - kGripSize;
    const int cx = width() / 2, cy = height() / 2;
    return {{l, t}, {r, t}, {r, b}, {l, b}, {cx, t}, {r, cy}, {cx, b}, {l, cy}};
}

void TSelectionFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(QColor(0x1E, 0x90, 0xFF), 1, Qt::DashLine));
    // drawRect reaches one pixel further right and down than the rectangle's size, hence the extra
    // 1; the line then runs through the grip centres.
    p.drawRect(rect().adjusted(kGripSize, kGripSize, -kGripSize - 1, -kGripSize - 1));
    p.setPen(QColor(0x1E, 0x90, 0xFF));
    p.setBrush(Qt::white);
    for (const QPoint& grip : GripPoints())
        p.drawRect(QRect(grip - QPoint(kGripSize, kGripSize), QSize(2 * kGripSize, 2 * kGripSize)));
}

void TSelectionFrame::mousePressEvent(QMouseEvent* event) {
    // A press away from all grips leaves -1, and the moves after it do nothing.
    grip_ = -1;
    const QList<QPoint> grips = GripPoints();
    // A grip is hit within a Manhattan distance of 9 pixels. Where two are in reach the later one
    // wins, so an edge centre goes before a corner.
    for (int i = 0; i < grips.size(); ++i)
        if ((event->position().toPoint() - grips[i]).manhattanLength() <= 3 * kGripSize)
            grip_ = i;
    // Global coordinates, because the widget itself moves under the mouse when its left or top
    // edge is dragged. Every move is measured from this point and geometry, so steps cut off at a
    // limit do not add up.
    pressPos_ = event->globalPosition().toPoint();
    pressGeometry_ = geometry();
    event->accept();
}

void TSelectionFrame::mouseMoveEvent(QMouseEvent* event) {
    if (grip_ < 0)
        return;
    const QPoint d = event->globalPosition().toPoint() - pressPos_;
    // Which edges each grip moves: left, top, right, bottom.
    static constexpr bool kMoves[8][4] = {{1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 1}, {1, 0, 0, 1},
                                          {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}};
    const bool* m = kMoves[grip_];
    constexpr int kMin = 4 * kFrameBorder;
    QRect g = pressGeometry_;
    if (m[0])
        g.setLeft(std::clamp(g.left() + d.x(), 0, g.right() - kMin));
    if (m[1])
        g.setTop(std::clamp(g.top() + d.y(), 0, g.bottom() - kMin));
    // The right and bottom edges have no upper limit, as the content grows with them. QRect's
    // right is inclusive, so the smallest width left here is kMin + 1 = 33 pixels.
    if (m[2])
        g.setRight(std::max(g.right() + d.x(), g.left() + kMin));
    if (m[3])
        g.setBottom(std::max(g.bottom() + d.y(), g.top() + kMin));
    // The geometry is set before the signal, because Selection1Resize reads it from the frame. A
    // drag held at a limit changes nothing and sends nothing.
    if (g != geometry()) {
        setGeometry(g);
        emit resized();
    }
}

void TSelectionFrame::mouseReleaseEvent(QMouseEvent*) {
    grip_ = -1;
}

// ---- window -------------------------------------------------------------------------------------

TF_FMXWindowDisplay::TF_FMXWindowDisplay(const QString& file, QWidget* parent)
    : TViewerWindow(file, kFmxWindow, engine::FmxDialect(), *this, parent), RTView(session_.Runtime()),
      AFMXFile(session_.LoadedForm()), APasFile(unitShown_), bnSize(nullptr), Rectangle1(nullptr),
      panelx(nullptr), Selection1(nullptr), content_(nullptr) {
    bnSize = new QToolButton(&ToolSite().HeaderLooks());
    bnSize->setObjectName(u"bnSize"_s);
    bnSize->setText(u"Size"_s);
    bnSize->setToolTip(QCoreApplication::translate("viewer", "Größe des Formulars mit der Maus ändern"));
    bnSize->setCheckable(true);
    bnSize->setFixedSize(61, 22);
    static_cast<QHBoxLayout*>(ToolSite().HeaderLooks().layout())->insertWidget(0, bnSize);
    connect(bnSize, &QToolButton::clicked, this, &TF_FMXWindowDisplay::bnSizeClick);
    connect(ToolSite().MissingPane().lbMissing, &QListWidget::itemDoubleClicked, this,
            &TF_FMXWindowDisplay::lbMissingDblClick);
    fmx::SetCurrentStyleSet(fmx::WindowsStyle());
    ApplyStyle();
}

TF_FMXWindowDisplay::~TF_FMXWindowDisplay() {
    ReleaseForm(); // while this host can free it
}

void TF_FMXWindowDisplay::FormShown() {
    ToolSite().SourcePane().Clear(); // the next PAS click reads this form's unit
    ToolSite().SourcePane().ClearProcList();
    const engine::TDFMView& view = session_.DFMView;
    ChooseStyle(view.Lists.APlatform);
    // A form's main menu is its window's menu bar: here the viewer's, while the form is shown.
    for (int i = 0; i < view.FormDyna->ComponentCount(); ++i)
        if (FillMenuBar(view.FormDyna->Components(i), menuBar())) {
            menuBar()->show();
            break;
        }
}

void TF_FMXWindowDisplay::lbMissingDblClick(QListWidgetItem* item) {
    if (!item)
        return;
    // The project the list's entries were sought in opens as the command line opens a project.
    if (engine::IsProjectLine(item->text())) {
        OpenFile(engine::ProjectFileOfLine(item->text()));
        return;
    }
    // The load's other notes name no file: the form stays as it is.
    if (engine::IsNoteLine(item->text()))
        return;
    const QString path = item->text();
    if (!QFileInfo(path).isFile()) {
        // No form file: the shown form has gone all the same, as the load begins by freeing it.
        ReleaseForm();
        ShowError(
            QCoreApplication::translate("viewer", "Die Datei \"%1\" kann nicht geöffnet werden.").arg(path));
        return;
    }
    GetForm(path);
}

void TF_FMXWindowDisplay::bnSizeClick() {
    // Without a form there is nothing to switch. EmbedForm reads the button for each new frame, so
    // sizing stays on across loads.
    if (Selection1)
        Selection1->SetHitTest(bnSize->isChecked());
}

void TF_FMXWindowDisplay::Selection1Resize() {
    if (Selection1)
        SetFrameBounds(Selection1->geometry());
}

// Needs all four frame objects, so EmbedForm calls it only after creating them.
void TF_FMXWindowDisplay::SetFrameBounds(const QRect& bounds) {
    Rectangle1->setGeometry(bounds);
    // These bounds are relative to Rectangle1, so the position stays at the border's width
    // wherever the frame lies.
    panelx->SetBoundsF(QRectF(kFrameBorder, kFrameBorder, bounds.width() - 2 * kFrameBorder,
                              bounds.height() - 2 * kFrameBorder));
    panelx->AlignControls();
    // After a drag the frame has these bounds already; they differ when a form is first embedded.
    // Only a drag emits resized, so setting them here does not call back.
    if (Selection1->geometry() != bounds)
        Selection1->setGeometry(bounds);
    Selection1->raise();
    // QRect's right is inclusive: a frame at x 10 with width 400 has right 409 and needs a content
    // 410 wide.
    content_->resize(bounds.right() + 1, bounds.bottom() + 1);
}

void TF_FMXWindowDisplay::EmbeddForm(fmx::TFmxControl* parent, fmx::TFmxControl* form) {
    // SetParent takes the child out of form's list, which is what ends the loop. Taking the first
    // one each time keeps the order and holds no iterator over the change.
    while (!form->Controls().empty())
        (*form->Controls().begin())->SetParent(parent);
    parent->AlignControls();
}

const fmx::StyleSet& TF_FMXWindowDisplay::ActiveStyle() const {
    return fmx::CurrentStyleSet();
}

void TF_FMXWindowDisplay::ChooseStyle(const QString& platform) {
    if (const fmx::StyleSet* set = fmx::PlatformStyleSet(platform))
        fmx::SetCurrentStyleSet(*set);
    ApplyStyle();
}

void TF_FMXWindowDisplay::ApplyStyle() {
    const fmx::StyleSet& set = fmx::CurrentStyleSet();
    // The Size and FMX buttons ask for the custom look; a set without it leaves them ordinary.
    QString sheet;
    if (const fmx::CustomLook* look = fmx::FindCustomLook(set, kButtonLook))
        sheet = u"QToolButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px; }"
                u" QToolButton:checked { background: %3; }"_s
                    .arg(look->fill.name(), look->text.name(), look->border.name())
                    .arg(look->radius);
    FormButton().setStyleSheet(sheet);
    bnSize->setStyleSheet(sheet);
    FormButton().setProperty("StyleLookup", kButtonLook);
    if (panelx)
        panelx->AlignControls(); // the set's frames may take other room
    if (content_)
        content_->update();
}

void TF_FMXWindowDisplay::EmbedForm(classlib::TComponent* created, QScrollArea* area) {
    auto* form = dynamic_cast<fmx::TFmxControl*>(created);
    if (!form)
        return;
    // The inner panel is the form's client area, as large as its text says; the frame's border
    // lies around it.
    const QRect bounds(0, 0, qRound(form->Width()) + 2 * kFrameBorder,
                       qRound(form->Height()) + 2 * kFrameBorder);
    content_ = new QWidget();
    content_->setObjectName(u"ScrollBox1Content"_s);
    Rectangle1 = new TFrameRectangle(content_, dynamic_cast<fmx::TFmxForm*>(form));
    panelx = dynamic_cast<fmx::TFmxControl*>(classlib::CreateComponent(u"TLayout"_s, nullptr));
    panelx->SetName(u"panelx"_s);
    panelx->SetValue(u"ClipChildren"_s, classlib::TValue::Bool(true));
    // The form's padding keeps its controls off the edges of the panel they move into.
    const QMarginsF padding = form->Padding();
    if (classlib::TPersistent* inner = panelx->SubObject(u"Padding"_s))
        for (const auto& [side, value] :
             {std::pair{u"Left"_s, padding.left()}, std::pair{u"Top"_s, padding.top()},
              std::pair{u"Right"_s, padding.right()}, std::pair{u"Bottom"_s, padding.bottom()}})
            inner->SetValue(side, classlib::TValue::Float(value));
    panelx->SetBoundsF(QRectF(kFrameBorder, kFrameBorder, bounds.width() - 2 * kFrameBorder,
                              bounds.height() - 2 * kFrameBorder));
    panelx->Loaded(); // its size now is the one its anchored controls keep their distances to
    panelx->Widget()->setParent(Rectangle1);
    panelx->Widget()->show();
    Selection1 = new TSelectionFrame(content_);
    Selection1->SetHitTest(bnSize->isChecked());
    connect(Selection1, &TSelectionFrame::resized, this, &TF_FMXWindowDisplay::Selection1Resize);
    EmbeddForm(panelx, form);
    SetFrameBounds(bounds);
    area->setWidget(content_);
    content_->show();
    // High resolution screens: the content drawn larger; a scale once set stays.
    // The part of the screen scale Qt draws at by itself (its device pixel ratio) is not applied twice.
    if (const double f = support::RefreshScreenScaleFactor() / support::ScreenPixelRatio();
        f > 1 && f != contentScale_) {
        contentScale_ = f;
        Desktop()->SetZoom(qRound(f * 100));
    }
}

void TF_FMXWindowDisplay::FreeForm(classlib::TComponent* form, QScrollArea* area) {
    // takeWidget gives content_ back undeleted, so the deletes below can run from the inside out.
    // A different widget in the area is left there.
    if (area->widget() == content_)
        area->takeWidget();
    delete form; // its controls, now in panelx, go with it
    // Before content_, whose deletion would also delete panelx's widget inside it.
    delete panelx;
    delete content_;
    // Rectangle1 and Selection1 were children of content_ and went with it. The null values are
    // what bnSizeClick, Selection1Resize and ApplyStyle test.
    panelx = nullptr;
    content_ = nullptr;
    Rectangle1 = nullptr;
    Selection1 = nullptr;
}

bool TF_FMXWindowDisplay::FillMenuBar(classlib::TComponent* menu, QMenuBar* bar) {
    // Classes derived from TMainMenu count too. On false the bar has not been touched.
    if (!menu->ClassInfo()->InheritsFrom(u"TMainMenu"_s) || fmx::MenuItems(*menu).empty())
        return false;
    fmx::FillMenuBar(*menu, bar);
    return true;
}

void TF_FMXWindowDisplay::OpenImageList(classlib::TComponent*) {
    support::ShowMessage(u"EditList"_s);
}

QWidget* TF_FMXWindowDisplay::ControlWidget(classlib::TComponent* component) {
    auto* control = dynamic_cast<fmx::TFmxControl*>(component);
    // Null tells the caller that the component is no TFmxControl.
    return control ? control->Widget() : nullptr;
}

QMenu* TF_FMXWindowDisplay::CreatePopupMenu(classlib::TComponent* control) {
    // Through the base, where every control's menu is asked for; a control without one leaves the
    // click to its parents, as a right click goes on to them.
    for (auto* c = dynamic_cast<widgets::TWidgetControl*>(control); c; c = c->ParentControl())
        if (QMenu* menu = c->CreatePopupMenu())
            return menu;
    return nullptr;
}

} // namespace viewer
