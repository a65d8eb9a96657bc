#include "viewer/window/viewerwindow.h"

#include "classlib/uihooks.h"
#include "engine/clicktarget.h"
#include "engine/inheritance.h"
#include "engine/programforms.h"
#include "support/hostlink.h"
#include "support/messages.h"
#include "support/settings.h"
#include "support/translation.h"
#include "support/winpos.h"
#include "viewer/window/desktoptools.h"
#include "viewer/window/eventsmenu.h"
#include "viewer/window/filekinds.h"
#include "viewer/window/missingpane.h"
#include "viewer/window/programchooser.h"
#include "viewer/window/sourcepane.h"
#include "viewer/window/tools/toolsite.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The room the header's rows of buttons leave between them: the row's stretch.
QRect NameRoom(const QWidget& header) {
    if (const QLayout* row = header.layout())
        for (int i = 0; i < row->count(); ++i)
            if (QLayoutItem* item = row->itemAt(i);
                item->spacerItem() && (item->expandingDirections() & Qt::Horizontal))
                return item->geometry();
    return header.contentsRect();
}

// The header: a panel whose caption is the shown file's name. The name stays in the middle of the
// header where it fits between the buttons on its row (the tools add theirs to either side), else in
// the middle of the room they leave, cut in the middle there; it never runs under a button.
class THeader final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect room = NameRoom(*this);
        const int width = fontMetrics().horizontalAdvance(text());
        QRect place(contentsRect().center().x() - width / 2, room.top(), width, room.height());
        if (place.left() < room.left() || place.right() > room.right())
            place = room;
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(place, Qt::AlignCenter,
                         width <= place.width()
                             ? text()
                             : fontMetrics().elidedText(text(), Qt::ElideMiddle, place.width()));
    }
};

const QString kPlacementName = u"Main"_s;
const QString kSourcePage = u"PAS"_s;
// Shown in the source view: units (Pascal and C++), include and INI files, and the project files
// (engine/project.h).
const QString kSourceExtensions = u".pas;.dpr;.dpk;.cpp;.h;.hpp;.dproj;.cbproj;.groupproj;.ini;.inc"_s;
// Visual form inheritance in the settings: on or off, and the folders searched besides the form's
// and the project's for an ancestor's or frame's form file (separated by ";").
const QString kInheritSection = u"Vererbung"_s;
const QString kInheritOn = u"An"_s;
const QString kInheritFolders = u"Ordner"_s;
const QString kLookSection = u"Darstellung"_s;
const QString kLookKey = u"Windows"_s;

// height 0: the style's.
QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& text, const QString& hint,
                        int width, int height, QButtonGroup* group) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setFixedWidth(width);
    if (height > 0)
        button->setFixedHeight(height);
    button->setAutoRaise(false);
    group->addButton(button);
    return button;
}

} // namespace

// What the window lends its tools.
class TViewerWindow::Site final : public TToolSite {
public:
    explicit Site(TViewerWindow& window) : TToolSite(&window), w_(window) {}

    QMainWindow& Window() override { return w_; }
    TViewerSession& Session() override { return w_.session_; }
    const WindowTraits& Traits() const override { return w_.traits_; }
    TFormHost& Host() override { return w_.host_; }
    QWidget& Header() override { return *w_.pnFileName; }
    QHBoxLayout& HeaderRow() override { return *static_cast<QHBoxLayout*>(w_.pnFileName->layout()); }
    QWidget& HeaderLooks() override { return *w_.pnDFMInfo; }
    QWidget& FormPage() override { return *w_.pageForm; }
    QScrollArea& FormArea() override { return *w_.pnDFMBack; }
    QWidget& Pages() override { return *w_.nbDetails; }
    TSourcePane& SourcePane() override { return *w_.pagePAS; }
    TEventsMenu& EventsMenu() override { return *w_.PopEvents; }
    TMissingPane& MissingPane() override { return *w_.pnMissing; }
    bool SourceShown() const override { return w_.nbDetails->currentWidget() == w_.pagePAS; }
    bool FormShown() const override { return w_.nbDetails->currentWidget() == w_.pageForm; }
    void Open(const QString& path) override { w_.OpenFile(path); }
    void ShowSourcePage(const QString& path) override {
        w_.pnDFMInfo->setVisible(false);
        w_.ShowFileName(path);
        w_.ShowPage(w_.pagePAS);
    }
    void Click(classlib::TComponent* component) override { w_.AnKlickEventClick(component); }

private:
    TViewerWindow& w_;
};

TViewerWindow::TViewerWindow(const QString& file, const WindowTraits& traits, const engine::Dialect& dialect,
                             TFormHost& host, QWidget* parent)
    : QMainWindow(parent), session_(SessionTraits{traits.formExtension, traits.platformViews}, dialect),
      AFile(session_.ShownFile()), DFMView(session_.DFMView), traits_(traits), host_(host) {
    setObjectName(traits.objectName.toString());
    setWindowTitle(traits.caption.toString());
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildHeader());
    nbDetails = new QStackedWidget(central);
    nbDetails->setObjectName(u"nbDetails"_s);
    nbDetails->addWidget(BuildFormPage());
    pagePAS = new TSourcePane(kSourcePage);
    cbProcs = pagePAS->cbProcs;
    AdvMemo1 = pagePAS->AdvMemo1;
    connect(pagePAS, &TSourcePane::failed, this, &TViewerWindow::ShowError);
    nbDetails->addWidget(pagePAS);
    layout->addWidget(nbDetails, 1);
    setCentralWidget(central);
    menuBar()->hide(); // holds a shown form's main menu only

    DFMView.SetClickHandler([this](classlib::TObject* sender) { AnKlickEventClick(sender); });
    const QFontMetricsF metrics(font());
    DFMView.TextWidth = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    DFMView.ReportSkippedPlugIns = true; // in the missing list of the first form
    DFMView.Lists.Inherit = bnInherit->isChecked();
    session_.AncestorFolders = [] {
        return support::ReadSetting(support::SettingsFilePath(), kInheritSection, kInheritFolders, QString())
            .split(u';', Qt::SkipEmptyParts);
    };
    // A form read completely is embedded on the form page before its placeholders go to the plug-ins.
    session_.PlaceForm = [this](classlib::TComponent* form) {
        ShowPage(pageForm);
        host_.EmbedForm(form, pnDFMBack);
    };
    session_.FreeForm = [this](classlib::TComponent* form) {
        menuBar()->clear(); // a moved main menu's actions belong to the form
        menuBar()->hide();
        host_.FreeForm(form, pnDFMBack);
    };
    connect(&session_, &TViewerSession::lookChanged, this,
            [this](TLook look) { (look == TLook::Runtime ? rtButton : dtButton)->setChecked(true); });

    // Children of the window, so that they are found by their names.
    Timer1.setParent(this);
    Timer1.setObjectName(u"Timer1"_s);
    Timer1.setInterval(traits.firstLoadDelay);
    connect(&Timer1, &QTimer::timeout, this, &TViewerWindow::Timer1Timer);
    TimNewWin.setParent(this);
    TimNewWin.setObjectName(u"TimNewWin"_s);
    TimNewWin.setInterval(traits.handOverInterval);
    connect(&TimNewWin, &QTimer::timeout, this, &TViewerWindow::TimNewWinTimer);
    // F12 anywhere in the window. A key filter rather than a shortcut, which would need the window
    // to be the active one: F12 switches wherever the window receives the key.
    qApp->installEventFilter(this);

    session_.Open(file);
    if (file.isEmpty())
        pnFileName->setText(tr("Keine Datei geöffnet"));
    const TFileKind kind = session_.Kind();
    ShowPage(traits.sourceFirst && (kind == TFileKind::Unit || kind == TFileKind::Project) ? pagePAS
                                                                                           : pageForm);
    resize(1000, 720);
    if (!support::RestoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // Back on the source page, the keys go to the source view.
    connect(nbDetails, &QStackedWidget::currentChanged, this, [this] {
        if (nbDetails->currentWidget() == pagePAS && isVisible())
            AdvMemo1->setFocus();
    });
    site_ = new Site(*this);
    connect(this, &TViewerWindow::fileOpened, site_, &TToolSite::fileOpened);
    connect(this, &TViewerWindow::formLoaded, site_, &TToolSite::formLoaded);
    connect(this, &TViewerWindow::componentClicked, site_, &TToolSite::componentClicked);
    connect(nbDetails, &QStackedWidget::currentChanged, site_, &TToolSite::pageChanged);
    desktop_ = new TDesktopTools(*site_);
}

TToolSite& TViewerWindow::ToolSite() const {
    return *site_;
}

TViewerWindow::~TViewerWindow() {
    qApp->removeEventFilter(this);
    support::StoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName);
}

QWidget* TViewerWindow::BuildHeader() {
    pnFileName = new THeader();
    pnFileName->setObjectName(traits_.headerName.toString());
    pnFileName->setFixedHeight(traits_.headerHeight);
    pnFileName->setAlignment(Qt::AlignCenter);
    pnFileName->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(pnFileName);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);

    pnSrc = new QWidget(pnFileName);
    pnSrc->setObjectName(u"pnSrc"_s);
    auto* srcRow = new QHBoxLayout(pnSrc);
    srcRow->setContentsMargins(0, 0, 0, 0);
    srcRow->setSpacing(0);
    auto* srcGroup = new QButtonGroup(pnSrc);
    bnPas = MakeButton(pnSrc, u"bnPas"_s, kSourcePage, tr("Source zeigen"), traits_.pageButtonWidth,
                       traits_.buttonHeight, srcGroup);
    bnForm = MakeButton(pnSrc, traits_.formButtonName.toString(), traits_.formPage.toString(),
                        TraitsText(traits_.formButtonHint), traits_.pageButtonWidth, traits_.buttonHeight,
                        srcGroup);
    bnForm->setChecked(true);
    // A C++ unit is a pair: the header is one click (or Ctrl+F6, as in C++Builder) from the .cpp.
    bnHeader = new QToolButton(pnSrc);
    bnHeader->setObjectName(u"bnHeader"_s);
    bnHeader->setText(u"H"_s);
    bnHeader->setToolTip(tr("Zwischen .cpp und Header wechseln (Strg+F6)"));
    bnHeader->setFixedWidth(24);
    bnHeader->setVisible(false);
    srcRow->addWidget(bnPas);
    srcRow->addWidget(bnForm);
    srcRow->addWidget(bnHeader);

    pnDFMInfo = new QWidget(pnFileName);
    pnDFMInfo->setObjectName(u"pnDFMInfo"_s);
    auto* lookRow = new QHBoxLayout(pnDFMInfo);
    lookRow->setContentsMargins(0, 0, 0, 0);
    lookRow->setSpacing(0);
    auto* lookGroup = new QButtonGroup(pnDFMInfo);
    dtButton = MakeButton(pnDFMInfo, traits_.designtimeButtonName.toString(), u"DT"_s,
                          tr("Formular im Designtime-Modus zeigen"), traits_.lookButtonWidth,
                          traits_.buttonHeight, lookGroup);
    rtButton = MakeButton(pnDFMInfo, traits_.runtimeButtonName.toString(), u"RT"_s,
                          tr("Formular im Runtime-Modus zeigen"), traits_.lookButtonWidth,
                          traits_.buttonHeight, lookGroup);
    rtButton->setChecked(true);
    bnInherit = new QToolButton(pnDFMInfo);
    bnInherit->setObjectName(u"bnInherit"_s);
    bnInherit->setText(tr("Vererbung"));
    bnInherit->setToolTip(tr("Vorfahren und Frames aus ihren Formulardateien zeigen"));
    bnInherit->setCheckable(true);
    bnInherit->setChecked(
        support::ReadSetting(support::SettingsFilePath(), kInheritSection, kInheritOn, u"1"_s) != u"0"_s);
    // The look of the forms' controls: "Windows10" (the default), "Windows11" or "Classic".
    classlib::SetControlLook(support::ReadSetting(support::SettingsFilePath(), kLookSection, kLookKey, {}));
    lookRow->addWidget(bnInherit);
    lookRow->addWidget(dtButton);
    lookRow->addWidget(rtButton);

    row->addWidget(pnSrc);
    row->addStretch(1); // the room of the file's name
    row->addWidget(pnDFMInfo);

    connect(bnPas, &QToolButton::clicked, this, &TViewerWindow::bnPasClick);
    connect(bnForm, &QToolButton::clicked, this, &TViewerWindow::bnFormClick);
    connect(bnHeader, &QToolButton::clicked, this, &TViewerWindow::bnHeaderClick);
    connect(rtButton, &QToolButton::clicked, this, &TViewerWindow::rtButtonClick);
    connect(dtButton, &QToolButton::clicked, this, &TViewerWindow::dtButtonClick);
    connect(bnInherit, &QToolButton::clicked, this, &TViewerWindow::bnInheritClick);
    return pnFileName;
}

QWidget* TViewerWindow::BuildFormPage() {
    pageForm = new QWidget();
    pageForm->setObjectName(traits_.formPage.toString());
    auto* layout = new QVBoxLayout(pageForm);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnDFMBack = new QScrollArea(pageForm);
    pnDFMBack->setObjectName(traits_.formAreaName.toString());
    pnDFMBack->setWidgetResizable(false); // the form keeps its own size
    pnDFMBack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(pnDFMBack, 1);

    pnMissing = new TMissingPane(pageForm);
    Panel2 = pnMissing->Panel2;
    Label1 = pnMissing->Label1;
    lbMissing = pnMissing->lbMissing;
    PopupMissing = pnMissing->PopupMissing;
    bnLoadAnyway = pnMissing->bnLoadAnyway;
    connect(bnLoadAnyway, &QToolButton::clicked, this, &TViewerWindow::bnLoadAnywayClick);
    layout->addWidget(pnMissing);

    PopEvents = new TEventsMenu(this);
    connect(PopEvents, &TEventsMenu::handlerChosen, this, &TViewerWindow::bnGotoProcClick);
    return pageForm;
}

QString TViewerWindow::ActivePage() const {
    return nbDetails->currentWidget()->objectName();
}

int TViewerWindow::ActiveLine() const {
    return pagePAS->ActiveLine();
}

bool TViewerWindow::ActiveLineFollowsCaret() const {
    return pagePAS->ActiveLineFollowsCaret();
}

void TViewerWindow::ShowPage(QWidget* page) {
    nbDetails->setCurrentWidget(page);
    SyncPageButtons();
}

QRect TViewerWindow::FileNameRoom() const {
    return NameRoom(*pnFileName);
}

void TViewerWindow::SyncPageButtons() {
    (nbDetails->currentWidget() == pagePAS ? bnPas : bnForm)->setChecked(true);
}

void TViewerWindow::ShowFileName(const QString& path) {
    const QString name = FileNameOf(path);
    pnFileName->setText(name);
    pnFileName->setVisible(true);
    setWindowTitle(name + u" - "_s + traits_.program.toString());
}

void TViewerWindow::ShowError(const QString& message) {
    support::ShowMessage(message);
}

// --- Start-up, first load, closing -------------------------------------------------------------

void TViewerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        Timer1.start();
    }
}

void TViewerWindow::Timer1Timer() {
    Timer1.stop();
    if (FirstLoad())
        emit fileOpened(AFile);
    // Polling for hand-overs begins once the first load is done, whatever the file's kind.
    if (traits_.handOverInterval > 0 && !TimNewWin.isActive())
        TimNewWin.start();
}

void TViewerWindow::TimNewWinTimer() {
    // A message or dialog open, perhaps in the middle of a load, runs its own event loop: the host's
    // title waits, untaken, for the first tick after it closes.
    if (traits_.handOverInterval <= 0 || QApplication::activeModalWidget())
        return;
    const QString path = support::TakeHostFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    GetForm(path);
}

bool TViewerWindow::FirstLoad() {
    if (AFile.isEmpty()) {
        desktop_->OpenDialog(); // started to choose a file
        return false;
    }
    // The page follows the file's kind: a form on the form page, any other file on the source page.
    if (session_.Kind() == TFileKind::Form)
        return GetForm(AFile);
    if (!ExtensionIn(AFile, kSourceExtensions))
        return false;
    ShowPage(pagePAS);
    ShowFileName(AFile);
    pnDFMInfo->setVisible(false);
    if (!ShowSource(AFile))
        return false;
    if (session_.Kind() == TFileKind::Unit) {
        pnSrc->setVisible(true);
        unitShown_ = AFile;
    } else {
        pagePAS->ClearProcList();
    }
    return true;
}

void TViewerWindow::OpenFile(const QString& given) {
    // A program or resource file: one of its forms, picked from its list.
    const ProgramChoice choice = ChooseProgramForm(this, given, traits_.program);
    if (!choice.message.isEmpty())
        ShowError(choice.message);
    const QString& path = choice.form;
    if (path.isEmpty())
        return;
    if (const QString message = UnshownFileMessage(path, traits_); !message.isEmpty()) {
        ShowError(message);
        return;
    }
    Timer1.stop();
    session_.Open(path);
    Timer1Timer();
}

void TViewerWindow::closeEvent(QCloseEvent* event) {
    support::StoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName);
    QMainWindow::closeEvent(event);
}

bool TViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease)
        lastF12_ = nullptr;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // An unhandled key press travels up the parents, passing this filter each time: switch once
        // per press, until its key is released.
        if (key->key() == Qt::Key_F12 && !key->isAutoRepeat() && widget && widget->window() == this &&
            event != lastF12_) {
            lastF12_ = event;
            SwitchSourceAndForm();
        } else if (key->key() == Qt::Key_F6 && key->modifiers() == Qt::ControlModifier &&
                   !key->isAutoRepeat() && widget && widget->window() == this && event != lastF12_) {
            lastF12_ = event;
            bnHeaderClick();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QString UnshownFileMessage(const QString& file, const WindowTraits& traits) {
    const QString kinds = TraitsText(traits.shownKinds);
    if (QFileInfo(file).isDir())
        return QCoreApplication::translate("viewer", "\"%1\" ist ein Ordner. %2").arg(file, kinds);
    if (!IsFormPath(file, traits.formExtension.toString()) && !ExtensionIn(file, kSourceExtensions) &&
        !engine::ProgramFormOf(file))
        return QCoreApplication::translate("viewer", "\"%1\" kann nicht angezeigt werden. %2")
            .arg(file, kinds);
    return {};
}

QString TraitsText(const char* text) {
    return QCoreApplication::translate("viewer", text);
}

int RunViewerWindow(const QString& file, const WindowTraits& traits,
                    const std::function<std::unique_ptr<QWidget>(const QString&)>& create, bool choose) {
    support::InitSettings();
    support::InstallTranslations(support::LanguageSetting(support::SettingsFilePath()));
    if (const QString problem = support::SettingsProblem(support::SettingsFilePath()); !problem.isEmpty())
        support::ShowMessage(problem);
    QString shown = file;
    if (file.isEmpty() && !choose) {
        support::ShowMessage(TraitsText(traits.noFileMessage));
        return 0;
    }
    if (!file.isEmpty()) { // a program or resource file: the form chosen from its list
        const ProgramChoice choice = ChooseProgramForm(nullptr, file, traits.program);
        if (!choice.message.isEmpty())
            support::ShowMessage(choice.message);
        if (choice.form.isEmpty() && !choose)
            return choice.message.isEmpty() ? 0 : 1;
        shown = choice.form;
    }
    if (const QString message = shown.isEmpty() ? QString() : UnshownFileMessage(shown, traits);
        !message.isEmpty()) {
        support::ShowMessage(message);
        if (!choose)
            return 1;
        shown.clear(); // the window to choose another in
    }
    const std::unique_ptr<QWidget> window = create(shown);
    window->show();
    return QApplication::exec();
}

// --- Form pane ---------------------------------------------------------------------------------

engine::FormLoad TViewerWindow::ShowForm(TLook look) {
    pnDFMInfo->setVisible(true);
    pnSrc->setVisible(true);
    const engine::FormLoad load = session_.Load(look);
    ShowLoad(load);
    return load;
}

void TViewerWindow::ShowLoad(const engine::FormLoad& load, bool lookSwitch) {
    if (!load.failure.isEmpty())
        ShowError(load.failure);
    // Offered when reading stopped at an item; a lenient load has left out all it could.
    bnLoadAnyway->setVisible(!load.created && load.failure.isEmpty() && !DFMView.Lenient);
    if (load.created) {
        // The info label named what was clicked in the form that went.
        pnMissing->SetInfo(u"-"_s);
        // A look switch keeps the list of the form's first load (which alone reports the plug-ins
        // skipped at start); errors of this one are never left unseen.
        if (!lookSwitch || !load.errors.isEmpty())
            pnMissing->ShowWithHeader(DFMView.Lists.slMissing.ToStringList());
        ShowFileName(session_.LoadedForm());
        unitShown_.clear(); // the next PAS click reads the new form's unit
        const engine::SourceUnit unit = session_.SourceUnitFor(session_.LoadedForm());
        pnMissing->SetUnitLanguage(unit.language);
        bnHeader->setVisible(unit.IsCpp() && !unit.header.isEmpty());
        FormShown();
    } else if (traits_.failedLoad == FailedLoad::ShowsErrors) {
        pnMissing->SetInfo(u"-"_s);
        pnMissing->ShowList(DFMView.Lists.slMissing.ToStringList()); // with the engine's "Fehler: " line
    }
    emit formLoaded();
}

void TViewerWindow::bnLoadAnywayClick() {
    ShowLoad(session_.LoadAnyway());
}

void TViewerWindow::ReleaseForm() {
    session_.ReleaseForm();
}

bool TViewerWindow::GetForm(const QString& path) {
    if (path != AFile || !session_.LoadedForm().isEmpty())
        session_.Open(path);
    if (traits_.failedLoad == FailedLoad::ShowsErrors)
        ShowFileName(path); // a load that keeps the page names a file once it shows its form
    return ShowForm(session_.Look()).failure.isEmpty();
}

void TViewerWindow::bnFormClick() {
    const QString path = session_.FormFile();
    if (path.isEmpty()) {
        SyncPageButtons(); // nothing to show: the page stays
        return;
    }
    pnDFMInfo->setVisible(true);
    ShowFileName(path);
    if (traits_.formButton == FormButton::ReloadsRuntime) {
        ShowPage(pageForm);
        ShowForm(TLook::Runtime);
        return;
    }
    ShowPage(pageForm);
    if (!DFMView.FormDyna)
        ShowForm(session_.Look());
}

void TViewerWindow::SwitchLook(TLook look) {
    if (session_.FormFile().isEmpty() && session_.LoadedForm().isEmpty()) {
        (session_.Look() == TLook::Runtime ? rtButton : dtButton)->setChecked(true);
        return;
    }
    pnDFMInfo->setVisible(true);
    ShowLoad(session_.SwitchLook(look), true);
}

void TViewerWindow::rtButtonClick() {
    SwitchLook(TLook::Runtime);
}

void TViewerWindow::dtButtonClick() {
    SwitchLook(TLook::Designtime);
}

void TViewerWindow::bnInheritClick() {
    support::WriteSetting(support::SettingsFilePath(), kInheritSection, kInheritOn,
                          bnInherit->isChecked() ? u"1"_s : u"0"_s);
    session_.SetInherit(bnInherit->isChecked());
    if (!session_.LoadedForm().isEmpty())
        ShowLoad(session_.Reload()); // the missing list changes with it
}

classlib::TComponent* TViewerWindow::FindFormComponent(classlib::TComponent* form, const QString& name) {
    return engine::FindFormComponent(form, name);
}

void TViewerWindow::AnKlickEventClick(classlib::TObject* sender) {
    auto* s = dynamic_cast<classlib::TComponent*>(sender);
    if (!s)
        return;
    const engine::ClickTarget target = engine::ResolveClick(DFMView.Lists, DFMView.FormDyna, s);
    if (!target.component)
        return;
    emit componentClicked(target.component);
    // A timer tile names its timer only when the timer has no handler to offer.
    if (target.action != engine::TileClick::Events || target.events.empty())
        Label1->setText(target.info);
    switch (target.action) {
    case engine::TileClick::ImageList:
        host_.OpenImageList(target.component);
        break;
    case engine::TileClick::MainMenu:
        if (host_.FillMenuBar(target.component, menuBar()))
            menuBar()->show();
        break;
    case engine::TileClick::PopupMenu:
        // The tile names the menu as its PopupMenu: the menu a right click on it opens.
        if (QMenu* menu = host_.CreatePopupMenu(s)) {
            QWidget* tile = host_.ControlWidget(s);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(tile ? tile->mapToGlobal(QPoint(0, tile->height())) : QCursor::pos());
        }
        break;
    case engine::TileClick::Self:
    case engine::TileClick::Events:
        if (!target.events.empty())
            PopEvents->Open(target.events);
        break;
    }
}

// --- Source pane -------------------------------------------------------------------------------

void TViewerWindow::bnPasClick() {
    if (traits_.unitReading == UnitReading::OncePerForm) {
        ShowPage(pagePAS);
        if (!unitShown_.isEmpty())
            return; // read already, or looked for in vain since the last form
        unitShown_ = session_.UnitFor(session_.LoadedForm().isEmpty() ? AFile : session_.LoadedForm());
        if (QFileInfo::exists(unitShown_))
            ShowSource(unitShown_);
        return;
    }
    const QString path = session_.Kind() == TFileKind::Unit ? AFile : session_.UnitFor(AFile);
    if (!QFileInfo::exists(path)) {
        SyncPageButtons(); // no unit: the page stays
        return;
    }
    ShowFileName(path);
    pnDFMInfo->setVisible(false);
    ShowPage(pagePAS);
    ShowSource(path);
    unitShown_ = path;
    pnSrc->setVisible(true);
}

void TViewerWindow::bnHeaderClick() {
    // From the file shown to the other of its pair; from the form, the header of its unit.
    const bool onSource = nbDetails->currentWidget() == pagePAS && engine::IsUnitFile(pagePAS->ShownPath());
    const engine::SourceUnit unit =
        onSource ? engine::UnitOfFile(pagePAS->ShownPath())
        : session_.Kind() == TFileKind::Unit
            ? engine::UnitOfFile(AFile)
            : session_.SourceUnitFor(session_.LoadedForm().isEmpty() ? AFile : session_.LoadedForm());
    if (!unit.IsCpp())
        return;
    const QString path = onSource && pagePAS->ShownPath() == unit.header ? unit.source : unit.header;
    if (path.isEmpty())
        return;
    ShowFileName(path);
    pnDFMInfo->setVisible(false);
    pnSrc->setVisible(true);
    ShowPage(pagePAS);
    ShowSource(path);
}

bool TViewerWindow::ShowSource(const QString& path) {
    if (!pagePAS->LoadSource(path, HighlightOf(path, traits_.iniHighlighting)))
        return false;
    if (KindOfFile(path, traits_.formExtension.toString()) == TFileKind::Unit)
        pagePAS->FillPasProclist();
    const engine::SourceUnit unit = engine::UnitOfFile(path);
    bnHeader->setVisible(unit.IsCpp() && !unit.source.isEmpty() && !unit.header.isEmpty());
    return true;
}

void TViewerWindow::bnGotoProcClick(const QString& itemText) {
    const THandlerTarget target = session_.HandlerTarget(itemText);
    if (target.line < 0) {
        // The form stays and the info label says what is missing.
        ShowPage(pageForm);
        pnMissing->ShowInfo(target.info);
        return;
    }
    pnSrc->setVisible(true);
    ShowFileName(target.file);
    pnDFMInfo->setVisible(false);
    ShowPage(pagePAS);
    if (!ShowSource(target.file))
        return;
    unitShown_ = target.file;
    pagePAS->GoToLine(target.line);
}

void TViewerWindow::SwitchSourceAndForm() {
    if (nbDetails->currentWidget() == pagePAS)
        bnFormClick();
    else
        bnPasClick();
}

} // namespace viewer
