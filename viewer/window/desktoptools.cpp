#include "viewer/window/desktoptools.h"

#include "classlib/errors.h"
#include "engine/clicktarget.h"
#include "engine/formoutline.h"
#include "engine/formtext.h"
#include "engine/formwalk.h"
#include "support/settings.h"
#include "viewer/window/appicon.h"
#include "viewer/window/filekinds.h"
#include "viewer/window/findbar.h"
#include "viewer/window/formzoom.h"
#include "viewer/window/projectpane.h"
#include "viewer/window/recentfiles.h"
#include "viewer/window/structurepane.h"
#include "viewer/window/viewerwindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <array>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::array kZoomSteps = {25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
constexpr int kStructureWidth = 300;

// The checked buttons of the header stand out: which page and which look is shown.
const QString kHeaderStyle =
    u"QToolButton { border: 1px solid #8c8c8c; border-radius: 2px; background: #f2f2f2; padding: 0px 3px; }"
    u"QToolButton[checkable=\"true\"] { padding: 0px 1px; }"
    u"QToolButton[popupMode=\"1\"] { padding-right: 15px; }"
    u"QToolButton:hover { background: #e3ecf8; }"
    u"QToolButton:checked { background: #1f5fa8; color: white; font-weight: bold; border-color: #0c3a6e; }"_s;

// A frame around the selected control, over the form; clicks pass through it to the controls.
class TSelectionFrame final : public QWidget {
public:
    explicit TSelectionFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(u"SelectionFrame"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0xE0, 0x20, 0x20), 2, Qt::DashLine));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

QToolButton* HeaderButton(QWidget* parent, const QString& name, const QString& text, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(false);
    return button;
}

// The files of a drop that the window can open; empty for anything else.
QStringList DroppedFiles(const QMimeData* mime) {
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

} // namespace

TDesktopTools::TDesktopTools(TViewerWindow& window) : QObject(&window), window_(window) {
    setObjectName(u"DesktopTools"_s);
    window.setWindowIcon(AppIcon());
    auto* row = static_cast<QHBoxLayout*>(window.pnFileName->layout());
    window.pnFileName->setStyleSheet(kHeaderStyle);

    bnOpen = HeaderButton(window.pnFileName, u"bnOpen"_s, u"Öffnen"_s,
                          u"Formular, Unit oder Projekt öffnen (Strg+O); der Pfeil: zuletzt geöffnet"_s);
    bnOpen->setPopupMode(QToolButton::MenuButtonPopup);
    PopupRecent = new QMenu(bnOpen);
    PopupRecent->setObjectName(u"PopupRecent"_s);
    bnOpen->setMenu(PopupRecent);
    connect(bnOpen, &QToolButton::clicked, this, &TDesktopTools::OpenDialog);
    row->insertWidget(0, bnOpen);
    row->insertSpacing(1, 6);

    lbZoom = new QLabel(window.pnFileName);
    lbZoom->setObjectName(u"lbZoom"_s);
    lbZoom->setToolTip(u"Zoom des Formulars (Strg+Mausrad, Strg+Plus, Strg+Minus, Strg+0)"_s);
    bnStructure = HeaderButton(window.pnFileName, u"bnStructure"_s, u"Struktur"_s,
                               u"Struktur und Eigenschaften des Formulars zeigen"_s);
    bnStructure->setCheckable(true);
    bnAbout = HeaderButton(window.pnFileName, u"bnAbout"_s, u"?"_s, u"Über dieses Programm"_s);
    connect(bnAbout, &QToolButton::clicked, this, &TDesktopTools::ShowAbout);
    lbProject = new QLabel(window.pnFileName);
    lbProject->setObjectName(u"lbProject"_s);
    lbProject->setToolTip(u"Das Projekt, in dem das Formular gelesen wurde"_s);
    lbProject->hide();
    row->insertWidget(2, lbProject);
    row->insertSpacing(3, 6);
    bnProject = HeaderButton(window.pnFileName, u"bnProject"_s, u"Projekt"_s,
                             u"Die Units und Formulare des Projekts zeigen"_s);
    bnProject->setCheckable(true);
    bnProject->setEnabled(false);
    const int before = row->indexOf(window.pnDFMInfo);
    row->insertWidget(before, lbZoom);
    row->insertSpacing(before + 1, 6);
    row->insertWidget(before + 2, bnStructure);
    row->insertSpacing(before + 3, 6);
    row->insertWidget(before + 4, bnProject);
    row->insertSpacing(before + 5, 6);
    row->addSpacing(6);
    row->addWidget(bnAbout);

    // The form and, beside it, the structure pane.
    auto* formLayout = window.pageForm->layout();
    spForm = new QSplitter(Qt::Horizontal, window.pageForm);
    spForm->setObjectName(u"spForm"_s);
    delete formLayout->replaceWidget(window.pnDFMBack, spForm); // the item that held the area is ours
    spForm->addWidget(window.pnDFMBack);
    pnStructure = new TStructurePane(spForm);
    spForm->addWidget(pnStructure);
    FormZoom = new TFormZoom(window.pnDFMBack);
    spForm->setStretchFactor(0, 1);
    spForm->setStretchFactor(1, 1);
    spForm->setSizes({700, 700, kStructureWidth});
    connect(pnStructure, &TStructurePane::objectSelected, this, &TDesktopTools::SelectOnForm);
    connect(pnStructure, &TStructurePane::propertyActivated, this, &TDesktopTools::ShowFormText);
    connect(bnStructure, &QToolButton::toggled, this, [this](bool shown) {
        ShowStructure(shown);
        WriteStructureShown(support::SettingsFilePath(), shown);
    });
    ShowStructure(ReadStructureShown(support::SettingsFilePath()));
    {
        const QSignalBlocker block(bnStructure);
        bnStructure->setChecked(pnStructure->isVisibleTo(window.pageForm));
    }

    // The project pane beside both pages, as Delphi's Project Manager.
    spMain = new QSplitter(Qt::Horizontal, window.centralWidget());
    spMain->setObjectName(u"spMain"_s);
    delete window.centralWidget()->layout()->replaceWidget(window.nbDetails, spMain);
    pnProject = new TProjectPane(spMain);
    spMain->addWidget(pnProject);
    spMain->addWidget(window.nbDetails);
    spMain->setStretchFactor(1, 1);
    spMain->setSizes({kStructureWidth, 1000});
    pnProject->hide();
    connect(bnProject, &QToolButton::toggled, pnProject, &QWidget::setVisible);
    connect(pnProject, &TProjectPane::openRequested, this, [this](const QString& path) { Open(path); });
    connect(&window, &TViewerWindow::fileShown, this, &TDesktopTools::FileShown);

    pnFind = new TFindBar(window.AdvMemo1, window.pagePAS);
    window.pagePAS->layout()->addWidget(pnFind);

    connect(&window, &TViewerWindow::formLoaded, this, &TDesktopTools::FormLoaded);
    connect(&window, &TViewerWindow::componentClicked, this, [this](classlib::TComponent* component) {
        if (pnStructure->isVisibleTo(window_.pageForm))
            pnStructure->SelectObject(component->Name());
    });
    // Back on the source page, the keys go to the source view.
    connect(window.nbDetails, &QStackedWidget::currentChanged, this, [this] {
        if (window_.nbDetails->currentWidget() == window_.pagePAS && window_.isVisible())
            window_.AdvMemo1->setFocus();
    });

    window.setAcceptDrops(true);
    qApp->installEventFilter(this);
    SetZoom(100);
    if (!window.AFile.isEmpty())
        AddRecentFile(support::SettingsFilePath(), window.AFile);
    FillRecentMenu();
}

TDesktopTools::~TDesktopTools() {
    qApp->removeEventFilter(this);
}

// --- Opening -----------------------------------------------------------------------------------

void TDesktopTools::OpenDialog() {
    const QString form = window_.Traits().formExtension.toString();
    QFileDialog dialog(&window_, u"Datei öffnen"_s, QFileInfo(window_.AFile).absolutePath());
    dialog.setObjectName(u"OpenDialog"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({u"Formulare, Units und Projekte (*"_s + form +
                               u" *.pas *.dpr *.dpk *.dproj *.cbproj *.groupproj *.inc *.ini)"_s,
                           u"Formulare (*"_s + form + u")"_s, u"Alle Dateien (*)"_s});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Open(dialog.selectedFiles().front());
}

bool TDesktopTools::Open(const QString& path) {
    if (!UnshownFileMessage(path, window_.Traits()).isEmpty()) {
        window_.OpenFile(path); // says why not
        return false;
    }
    window_.OpenFile(path);
    window_.pnFileName->setToolTip(QFileInfo(path).absoluteFilePath());
    AddRecentFile(support::SettingsFilePath(), path);
    FillRecentMenu();
    return true;
}

void TDesktopTools::FillRecentMenu() {
    PopupRecent->clear();
    const QStringList files = ReadRecentFiles(support::SettingsFilePath());
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        QAction* action = PopupRecent->addAction(u"&"_s + QString::number((i + 1) % 10) + u"  "_s +
                                                 QFileInfo(file).fileName().replace(u"&"_s, u"&&"_s));
        action->setToolTip(file);
        action->setData(file);
        connect(action, &QAction::triggered, this, [this, file] { Open(file); });
    }
    if (files.isEmpty())
        PopupRecent->addAction(u"(keine zuletzt geöffneten Dateien)"_s)->setEnabled(false);
}

// --- Structure ---------------------------------------------------------------------------------

void TDesktopTools::ShowStructure(bool shown) {
    pnStructure->setVisible(shown);
    // A pane hidden when the splitter was sized would come back with no width.
    if (QList<int> sizes = spForm->sizes(); shown && sizes.size() == 3 && sizes[2] < 50) {
        const int form = std::max(sizes[0], sizes[1]);
        const int whole = std::max(form + sizes[2], 600);
        sizes[0] = sizes[1] = whole - kStructureWidth;
        sizes[2] = kStructureWidth;
        spForm->setSizes(sizes);
    }
    if (shown && outlineStale_)
        RefreshStructure();
    if (!shown && frame_)
        frame_->hide();
}

void TDesktopTools::FileShown() {
    // A project file opened shows itself in the pane, open.
    if (engine::IsProjectFile(window_.AFile)) {
        ShowProject(window_.AFile);
        bnProject->setChecked(true);
    }
}

void TDesktopTools::ShowProject(const QString& projectFile) {
    if (projectFile.isEmpty()) {
        lbProject->hide();
        bnProject->setChecked(false);
        bnProject->setEnabled(false);
        return;
    }
    if (projectFile != pnProject->ProjectFile() || pnProject->tvProject->topLevelItemCount() == 0)
        pnProject->SetProject(engine::ReadProject(projectFile));
    const QTreeWidgetItem* root = pnProject->tvProject->topLevelItem(0);
    lbProject->setText(u"Projekt: "_s + (root ? root->text(0) : QFileInfo(projectFile).completeBaseName()));
    lbProject->setToolTip(projectFile);
    lbProject->show();
    bnProject->setEnabled(true);
}

void TDesktopTools::FormLoaded() {
    ShowProject(window_.DFMView.ProjectFile); // the project the form was read in
    outlineStale_ = true;
    FormZoom->FormEmbedded();
    if (pnStructure->isVisibleTo(window_.pageForm))
        RefreshStructure();
}

void TDesktopTools::RefreshStructure() {
    outlineStale_ = false;
    const QString path = window_.LoadedFormPath();
    classlib::TStringList text;
    if (!path.isEmpty()) {
        try {
            engine::ReadFormText(path, text);
        } catch (const classlib::Exception&) {
            text.Clear(); // the load has reported it
        }
    }
    QStringList missing;
    for (const QString& entry : window_.DFMView.slMissing.ToStringList())
        if (!entry.startsWith(u"Fehler"_s))
            missing.append(entry);
    pnStructure->SetOutline(engine::BuildFormOutline(text), missing,
                            window_.DFMView.slFoundClasses.ToStringList());
}

QWidget* TDesktopTools::WidgetOfName(const QString& name) const {
    classlib::TComponent* form = window_.DFMView.FormDyna;
    if (!form || name.isEmpty())
        return nullptr;
    if (classlib::TComponent* component = engine::FindFormComponent(form, name))
        if (QWidget* widget = window_.Host().ControlWidget(component))
            return widget;
    // A non-visual component: its tile in the designtime look.
    QWidget* tile = nullptr;
    engine::ForEachFormMember(form, [&](classlib::TComponent* c, classlib::TComponent*, engine::FormMember) {
        if (engine::TileComponentName(window_.DFMView.dialect(), c) != name)
            return true;
        tile = window_.Host().ControlWidget(c);
        return tile == nullptr;
    });
    return tile;
}

void TDesktopTools::SelectOnForm(int index) {
    QWidget* formWidget = FormZoom->FormWidget();
    const auto& outline = pnStructure->Outline();
    QWidget* target =
        index > 0 && index < int(outline.size()) ? WidgetOfName(outline[size_t(index)].name) : nullptr;
    if (!target || !formWidget || !formWidget->isAncestorOf(target) || !target->isVisible()) {
        if (frame_)
            frame_->hide();
        return;
    }
    if (!frame_ || frame_->parentWidget() != formWidget) {
        delete frame_;
        frame_ = new TSelectionFrame(formWidget);
    }
    const QRect r(target->mapTo(formWidget, QPoint(0, 0)), target->size());
    frame_->setGeometry(r.adjusted(-2, -2, 2, 2));
    frame_->raise();
    frame_->show();
    if (FormZoom->Percent() == 100)
        window_.pnDFMBack->ensureWidgetVisible(target);
}

void TDesktopTools::ShowFormText(int line) {
    const QString path = window_.LoadedFormPath();
    classlib::TStringList text;
    try {
        engine::ReadFormText(path, text);
    } catch (const classlib::Exception&) {
        return;
    }
    QsciScintilla* view = window_.AdvMemo1;
    view->setText(text.ToStringList().join(u'\n'));
    view->setModified(false);
    window_.pagePAS->ClearProcList();
    window_.bnPas->setChecked(true);
    window_.pnDFMInfo->setVisible(false);
    window_.pnFileName->setText(FileNameOf(path));
    window_.nbDetails->setCurrentWidget(window_.pagePAS);
    view->setFocus();
    view->setCursorPosition(line, 0);
    view->ensureLineVisible(line);
    QString shown = view->text(line);
    while (shown.endsWith(u'\n') || shown.endsWith(u'\r'))
        shown.chop(1);
    view->setSelection(line, 0, line, int(shown.size()));
}

// --- Zoom --------------------------------------------------------------------------------------

int TDesktopTools::Zoom() const {
    return FormZoom->Percent();
}

void TDesktopTools::SetZoom(int percent) {
    FormZoom->SetPercent(percent);
    lbZoom->setText(QString::number(FormZoom->Percent()) + u" %"_s);
    if (frame_ && frame_->isVisible())
        SelectOnForm(pnStructure->SelectedObject());
}

void TDesktopTools::ZoomStep(int steps) {
    const int zoom = Zoom();
    const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    auto index = int(at - kZoomSteps.begin());
    if (steps < 0 || (at != kZoomSteps.end() && *at == zoom))
        index += steps;
    SetZoom(kZoomSteps[size_t(std::clamp(index, 0, int(kZoomSteps.size()) - 1))]);
}

// --- Keys, wheel, drops ------------------------------------------------------------------------

classlib::TComponent* TDesktopTools::ComponentOfWidget(QWidget* widget) const {
    classlib::TComponent* form = window_.DFMView.FormDyna;
    QWidget* formWidget = FormZoom->FormWidget();
    for (; form && widget && widget != formWidget; widget = widget->parentWidget()) {
        classlib::TComponent* found = nullptr;
        engine::ForEachFormMember(form,
                                  [&](classlib::TComponent* c, classlib::TComponent*, engine::FormMember) {
                                      if (window_.Host().ControlWidget(c) == widget)
                                          found = c;
                                      return found == nullptr;
                                  });
        if (found)
            return found;
    }
    return nullptr;
}

bool TDesktopTools::OpenEventsForFocus() {
    QWidget* focus = QApplication::focusWidget();
    QWidget* formWidget = FormZoom->FormWidget();
    if (focus == FormZoom->ZoomView() && formWidget) // zoomed, the view passes the keys on
        focus = formWidget->focusWidget();
    if (!focus || !formWidget || window_.nbDetails->currentWidget() != window_.pageForm ||
        !formWidget->isAncestorOf(focus))
        return false;
    classlib::TComponent* component = ComponentOfWidget(focus);
    if (!component)
        return false;
    window_.AnKlickEventClick(component);
    if (window_.PopEvents->isVisible()) {
        QWidget* control = window_.Host().ControlWidget(component);
        QWidget* at = control ? control : focus;
        const QPoint below = at->mapTo(formWidget, QPoint(0, at->height()));
        QGraphicsView* view = FormZoom->ZoomView();
        window_.PopEvents->move(FormZoom->Area() == view
                                    ? view->viewport()->mapToGlobal(view->mapFromScene(QPointF(below)))
                                    : formWidget->mapToGlobal(below));
    }
    return true;
}

bool TDesktopTools::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    const bool source = window_.nbDetails->currentWidget() == window_.pagePAS;
    const bool form = window_.nbDetails->currentWidget() == window_.pageForm;
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool none = mods == Qt::NoModifier;
    if (ctrl && key == Qt::Key_O) {
        OpenDialog();
        return true;
    }
    if (source && ctrl && key == Qt::Key_F) {
        pnFind->StartFind();
        return true;
    }
    if (source && ctrl && key == Qt::Key_G) {
        pnFind->StartGoToLine();
        return true;
    }
    if (source && key == Qt::Key_F3 && (none || mods == Qt::ShiftModifier)) {
        pnFind->FindNext(none);
        return true;
    }
    if (source && none && key == Qt::Key_Escape && pnFind->isVisible()) {
        pnFind->Close();
        return true;
    }
    if (form && (ctrl || mods == (Qt::ControlModifier | Qt::ShiftModifier)) &&
        (key == Qt::Key_Plus || key == Qt::Key_Equal)) {
        ZoomStep(1);
        return true;
    }
    if (form && ctrl && key == Qt::Key_Minus) {
        ZoomStep(-1);
        return true;
    }
    if (form && ctrl && key == Qt::Key_0) {
        SetZoom(100);
        return true;
    }
    if (none && key == Qt::Key_F1) {
        ShowAbout();
        return true;
    }
    if ((none && key == Qt::Key_Menu) || (mods == Qt::ShiftModifier && key == Qt::Key_F10))
        return OpenEventsForFocus();
    return false;
}

bool TDesktopTools::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Wheel && type != QEvent::DragEnter &&
        type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_)
        return false;
    switch (type) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        return KeyPressed(key->key(), key->modifiers());
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* area = FormZoom->Area();
        if (wheel->modifiers() != Qt::ControlModifier || (widget != area && !area->isAncestorOf(widget)))
            return false;
        if (const int delta = wheel->angleDelta().y(); delta != 0)
            ZoomStep(delta > 0 ? 1 : -1);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedFiles(drag->mimeData()).isEmpty())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = DroppedFiles(drop->mimeData());
        if (files.isEmpty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // After the drop has ended: a message box must not run inside the drag's own loop.
        QMetaObject::invokeMethod(
            this, [this, file = files.front()] { Open(file); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

// --- About -------------------------------------------------------------------------------------

void TDesktopTools::ShowAbout() {
    const QString program = window_.DFMView.dialect().programName;
    QMessageBox box(&window_);
    box.setObjectName(u"AboutBox"_s);
    box.setWindowTitle(u"Über "_s + program);
    box.setIconPixmap(window_.windowIcon().pixmap(64, 64));
    box.setTextFormat(Qt::RichText);
    box.setText(u"<b>"_s + program + u"</b> Version "_s + QStringLiteral(LOUPE_VERSION) +
                u"<p>Zeigt Delphi-Formulare als lebende Formulare und springt zu ihren "
                u"Ereignisbehandlern im Quelltext.</p>"
                u"<p>Lizenz: dem Quellpaket liegt keine Lizenzdatei bei; es gilt, was seine Autoren "
                u"festlegen.</p>"
                u"<p>Qt "_s +
                QString::fromLatin1(qVersion()) + u", QScintilla.</p>"_s);
    box.exec();
}

} // namespace viewer
