/*
 * Shows one file in a window with a form page and a source page and switches between them. The
 * form file and the unit are both derived from AFile by swapping the extension, so AFile must be
 * set before either is loaded. A timer started at the first show begins the first load, which
 * builds the form through DFMView and hands it to host_ to place and later free. Clicks on the
 * form come back through DFMView's handler and can lead to a handler's line in the source. A form
 * still held has to go through ReleaseForm before the next load.
 */
#include "viewer/viewerwindow.h"

#include "engine/clicktarget.h"
#include "engine/inheritance.h"
#include "support/hostlink.h"
#include "support/messages.h"
#include "support/settings.h"
#include "support/winpos.h"
#include "viewer/desktoptools.h"
#include "viewer/eventsmenu.h"
#include "viewer/filekinds.h"
#include "viewer/missingpane.h"
#include "viewer/sourcepane.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The constructor restores the placement under this name, and closeEvent and the destructor store
// it, so they must agree on it.
const QString kPlacementName = u"Main"_s;
const QString kSourcePage = u"PAS"_s;
const QString kSourceExtensions = u".pas;.dpr;.ini;.inc"_s; // shown in the source view
// Visual form inheritance in the settings: on or off, and the folders searched besides the form's
// and the project's for an ancestor's or frame's form file (separated by ";").
const QString kInheritSection = u"Vererbung"_s;
// A missing setting reads as "1", and a value other than "0" counts as on, so inheritance is on by
// default.
const QString kInheritOn = u"An"_s;
const QString kInheritFolders = u"Ordner"_s;

// The parent owns the button; the group only makes its buttons exclusive. Handlers are connected
// to clicked, which setChecked does not emit, so code that switches a button must also call the
// handler itself.
QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& text, const QString& hint,
                        int width, QButtonGroup* group) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setFixedWidth(width);
    button->setAutoRaise(false);
    group->addButton(button);
    return button;
}

} // namespace

// The host can be the derived window itself, whose TFormHost part is not constructed yet at this
// point. The constructor therefore only keeps the reference; a call to host_ from here would reach
// an object that does not exist yet.
TViewerWindow::TViewerWindow(const QString& file, const WindowTraits& traits, const engine::Dialect& dialect,
                             TFormHost& host, QWidget* parent)
    : QMainWindow(parent), DFMView(dialect), traits_(traits), host_(host) {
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
    // Created without a parent; the stacked widget takes ownership when the page is added below.
    pagePAS = new TSourcePane(kSourcePage);
    // cbProcs and AdvMemo1 are second pointers to the pane's own widgets, so they are not to be
    // deleted here.
    cbProcs = pagePAS->cbProcs;
    AdvMemo1 = pagePAS->AdvMemo1;
    connect(pagePAS, &TSourcePane::failed, this, &TViewerWindow::ShowError);
    nbDetails->addWidget(pagePAS);
    layout->addWidget(nbDetails, 1);
    setCentralWidget(central);
    menuBar()->hide(); // holds a shown form's main menu only

    DFMView.SetClickHandler([this](classlib::TObject* sender) { AnKlickEventClick(sender); });
    // The metrics are captured by value, so text widths stay those of the font the window has now,
    // even if its font changes later.
    const QFontMetricsF metrics(font());
    DFMView.TextWidth = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    DFMView.ReportSkippedPlugIns = true; // in the missing list of the first form

    // Only the interval is set here. The first showEvent starts the timer, so the window appears
    // before a possibly slow load begins.
    Timer1.setInterval(traits.firstLoadDelay);
    connect(&Timer1, &QTimer::timeout, this, &TViewerWindow::Timer1Timer);
    TimNewWin.setObjectName(u"TimNewWin"_s);
    // An interval of 0 means that no files are handed over. Timer1Timer then never starts this
    // timer, which matters because a running QTimer with interval 0 fires on each pass of the
    // event loop.
    TimNewWin.setInterval(traits.handOverInterval);
    connect(&TimNewWin, &QTimer::timeout, this, &TViewerWindow::TimNewWinTimer);
    // F12 anywhere in the window. A key filter rather than a shortcut, which would need the window
    // to be the active one: F12 switches wherever the window receives the key.
    qApp->installEventFilter(this);

    ShowPage(pageForm);
    AFile = file;
    // A unit or project opens on the source page at once, so the empty form page does not show
    // until the timer fires. Other source kinds change page in FirstLoad.
    ShowPage(ExtensionIn(AFile, u".pas;.dpr"_s) ? pagePAS : pageForm);
    resize(1000, 720);
    if (!support::RestoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName)) {
        // Without a stored placement the window is centred. On a free area of 1920 x 1080 at 0,0
        // the centre is 959,539 and that of the 1000 x 720 window is 499,359, which puts its
        // corner at 460,180.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    desktop_ = new TDesktopTools(*this);
}

// The derived window is already gone here, and the host with it if they are one object. The form
// must therefore be released in the derived destructor, not in this one.
TViewerWindow::~TViewerWindow() {
    qApp->removeEventFilter(this);
    support::StoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName);
}

// The file name label doubles as the header's container: its own text stays centred while the
// layout puts the page buttons at the left and the look buttons at the right.
QWidget* TViewerWindow::BuildHeader() {
    pnFileName = new QLabel();
    pnFileName->setObjectName(u"pnFileName"_s);
    pnFileName->setFixedHeight(24);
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
    bnPas = MakeButton(pnSrc, u"bnPas"_s, kSourcePage, u"Source zeigen"_s, 40, srcGroup);
    bnForm = MakeButton(pnSrc, traits_.formButtonName.toString(), traits_.formPage.toString(),
                        traits_.formButtonHint.toString(), 40, srcGroup);
    // SwitchSourceAndForm goes by which of these two buttons is checked, not by the page in view,
    // so code that changes the page has to keep them in step.
    bnForm->setChecked(true);
    srcRow->addWidget(bnPas);
    srcRow->addWidget(bnForm);

    pnDFMInfo = new QWidget(pnFileName);
    pnDFMInfo->setObjectName(u"pnDFMInfo"_s);
    auto* lookRow = new QHBoxLayout(pnDFMInfo);
    lookRow->setContentsMargins(0, 0, 0, 0);
    lookRow->setSpacing(0);
    auto* lookGroup = new QButtonGroup(pnDFMInfo);
    dtButton = MakeButton(pnDFMInfo, u"dtButton"_s, u"DT"_s, u"Formular im Designtime-Modus zeigen"_s, 23,
                          lookGroup);
    rtButton =
        MakeButton(pnDFMInfo, u"rtButton"_s, u"RT"_s, u"Formular im Runtime-Modus zeigen"_s, 23, lookGroup);
    // The checked state of this button is the runtime flag passed to each load; dtButton is simply
    // its opposite in the exclusive group.
    rtButton->setChecked(true);
    bnInherit = new QToolButton(pnDFMInfo);
    bnInherit->setObjectName(u"bnInherit"_s);
    bnInherit->setText(u"Vererbung"_s);
    bnInherit->setToolTip(u"Vorfahren und Frames aus ihren Formulardateien zeigen"_s);
    bnInherit->setCheckable(true);
    bnInherit->setChecked(
        support::ReadSetting(support::SettingsFilePath(), kInheritSection, kInheritOn, u"1"_s) != u"0"_s);
    lookRow->addWidget(bnInherit);
    lookRow->addWidget(dtButton);
    lookRow->addWidget(rtButton);

    row->addWidget(pnSrc);
    row->addStretch(1);
    row->addWidget(pnDFMInfo);

    connect(bnPas, &QToolButton::clicked, this, &TViewerWindow::bnPasClick);
    connect(bnForm, &QToolButton::clicked, this, &TViewerWindow::bnFormClick);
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
    pnDFMBack->setObjectName(u"pnDFMBack"_s);
    pnDFMBack->setWidgetResizable(false); // the form keeps its own size
    pnDFMBack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(pnDFMBack, 1);

    pnMissing = new TMissingPane(pageForm);
    // These pointers, too, belong to the pane and are kept here for direct access.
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

// Pages are told apart by object name; the form page carries traits_.formPage, such as "DFM".
QString TViewerWindow::ActivePage() const {
    return nbDetails->currentWidget()->objectName();
}

int TViewerWindow::ActiveLine() const {
    return pagePAS->ActiveLine();
}

bool TViewerWindow::ActiveLineFollowsCaret() const {
    return pagePAS->ActiveLineFollowsCaret();
}

// Changes the page alone. The header text, the checked button and the visibility of the look
// buttons are left to the caller.
void TViewerWindow::ShowPage(QWidget* page) {
    nbDetails->setCurrentWidget(page);
}

void TViewerWindow::ShowError(const QString& message) {
    support::ShowMessage(message);
}

// --- Start-up, first load, closing -------------------------------------------------------------

void TViewerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window gets further show events when it is hidden and shown again; the flag keeps those
    // from loading the file a second time.
    if (!shownOnce_) {
        shownOnce_ = true;
        Timer1.start();
    }
}

void TViewerWindow::Timer1Timer() {
    // The timer repeats, so it is stopped before loading: a message shown during the load runs an
    // event loop in which it could fire again and start a second load.
    Timer1.stop();
    FirstLoad();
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
    // Set before the load because the source button derives the unit's path from AFile.
    AFile = path;
    GetForm(path); // the source view is emptied: the next PAS click loads the new form's unit
}

void TViewerWindow::FirstLoad() {
    if (AFile.isEmpty())
        return;
    // For a unit the form is not loaded here: with AFile "Unit1.pas" the form button later looks
    // for "Unit1.dfm". An empty AFile has already returned, leaving the window empty.
    if (IsFormPath(AFile, traits_.formExtension.toString()))
        GetForm(AFile);
    if (ExtensionIn(AFile, kSourceExtensions)) {
        ShowPage(pagePAS);
        pnFileName->setText(FileNameOf(AFile));
        pnFileName->setVisible(true);
        // On a failed load the pane has reported its error through the failed signal, and the
        // procedure list is not filled from it.
        if (!pagePAS->LoadSource(AFile, traits_.iniHighlighting && ExtensionIn(AFile, u".ini"_s)))
            return;
        if (ExtensionIn(AFile, u".pas"_s)) {
            pagePAS->FillPasProclist();
            pnSrc->setVisible(true);
            bnPas->setChecked(true);
        } else {
            pagePAS->ClearProcList();
        }
    }
}

void TViewerWindow::OpenFile(const QString& path) {
    // Checked before anything is changed, so a refused file leaves the current form and AFile as
    // they were.
    if (const QString message = UnshownFileMessage(path, traits_); !message.isEmpty()) {
        ShowError(message);
        return;
    }
    // Cancels a first load that is still waiting, since Timer1Timer is called directly below and
    // would otherwise run twice.
    Timer1.stop();
    ReleaseForm();
    // If the new file is a unit, no form is loaded for now. A path left here would make the
    // inheritance button bring back the former file's form, just as a form not released would
    // reappear on the form button.
    loadedPath_.clear();
    AFile = path;
    Timer1Timer();
}

void TViewerWindow::closeEvent(QCloseEvent* event) {
    // Stored here as well as in the destructor, so the placement is saved at closing even if the
    // window object lives on.
    support::StoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName);
    QMainWindow::closeEvent(event);
}

bool TViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    // The pointer is compared and never dereferenced. It has to be cleared because a later key
    // event may be created at the same address and would then pass for the one already handled.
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
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QString UnshownFileMessage(const QString& file, const WindowTraits& traits) {
    const QString kinds = traits.shownKinds.toString();
    // Tested first because a folder may carry a form's extension, such as "old.dfm". A missing
    // file with a known extension gets an empty result here, so its error comes from the load.
    if (QFileInfo(file).isDir())
        return u"\""_s + file + u"\" ist ein Ordner. "_s + kinds;
    if (!IsFormPath(file, traits.formExtension.toString()) && !ExtensionIn(file, kSourceExtensions))
        return u"\""_s + file + u"\" kann nicht angezeigt werden. "_s + kinds;
    return {};
}

// Returns 0 when no file was given, 1 for a file that cannot be shown, otherwise the event loop's
// result. The window is destroyed on return and its destructor uses qApp, so the caller's
// QApplication must outlive this call.
int RunViewerWindow(const QString& file, const WindowTraits& traits,
                    const std::function<std::unique_ptr<QWidget>(const QString&)>& create) {
    support::InitSettings();
    if (const QString problem = support::SettingsProblem(support::SettingsFilePath()); !problem.isEmpty())
        support::ShowMessage(problem);
    if (file.isEmpty()) {
        support::ShowMessage(traits.noFileMessage.toString());
        return 0;
    }
    if (const QString message = UnshownFileMessage(file, traits); !message.isEmpty()) {
        support::ShowMessage(message);
        return 1;
    }
    const std::unique_ptr<QWidget> window = create(file);
    window->show();
    return QApplication::exec();
}

// --- Form pane ---------------------------------------------------------------------------------

engine::FormLoad TViewerWindow::LoadForm(const QString& path, bool runtime) {
    // The button decides, not the stored setting. The folders are read again for each load, so a
    // changed setting takes effect without a restart.
    DFMView.Inherit = bnInherit->isChecked();
    DFMView.AncestorFolders =
        support::ReadSetting(support::SettingsFilePath(), kInheritSection, kInheritFolders, QString())
            .split(u';', Qt::SkipEmptyParts);
    // The callback takes the form from DFMView.FormDyna rather than from its argument. Page and
    // button change only when it runs, so a load that ends before it leaves the current page in
    // view.
    const engine::FormLoad load = DFMView.LoadForm(path, runtime, [this](classlib::TComponent*) {
        bnForm->setChecked(true);
        ShowPage(pageForm);
        host_.EmbedForm(DFMView.FormDyna, pnDFMBack);
    });
    if (!load.failure.isEmpty())
        ShowError(load.failure);
    // Kept after a failed load too, because the "load anyway" and inheritance buttons both load
    // this path again.
    loadedPath_ = path;
    // Offered when reading stopped at an item; a lenient load has left out all it could.
    bnLoadAnyway->setVisible(!load.created && load.failure.isEmpty() && !DFMView.Lenient);
    // Sent for failed loads as well; a receiver cannot take it as proof that a form exists.
    emit formLoaded();
    return load;
}

void TViewerWindow::bnLoadAnywayClick() {
    ReleaseForm();
    // Lenient holds for this one load and is set back right after it, so later loads stop at an
    // unreadable item again.
    DFMView.Lenient = true;
    const bool created = LoadForm(loadedPath_, rtButton->isChecked()).created;
    DFMView.Lenient = false;
    if (created)
        pnMissing->ShowWithHeader(DFMView.slMissing.ToStringList());
    else
        pnMissing->ShowList(DFMView.slMissing.ToStringList());
}

void TViewerWindow::ReleaseForm() {
    if (!DFMView.FormDyna)
        return;
    // The member is cleared before the form is freed, so code running during the release finds no
    // form instead of a half-deleted one. The menu bar is emptied first, while the actions still
    // exist.
    classlib::TComponent* form = DFMView.FormDyna;
    DFMView.FormDyna = nullptr;
    menuBar()->clear(); // a moved main menu's actions belong to the form
    menuBar()->hide();
    host_.FreeForm(form, pnDFMBack);
}

void TViewerWindow::GetForm(const QString& path) {
    pnDFMInfo->setVisible(true);
    pnSrc->setVisible(true);
    pnFileName->setText(FileNameOf(path));
    pnFileName->setVisible(true);
    ReleaseForm();
    // Does not touch AFile; callers opening a new file set it beforehand.
    if (!LoadForm(path, rtButton->isChecked()).created) {
        pnMissing->ShowList(DFMView.slMissing.ToStringList()); // with the engine's "Fehler: " line
        return;
    }
    pnMissing->ShowWithHeader(DFMView.slMissing.ToStringList());
}

void TViewerWindow::bnFormClick() {
    const QString path = ChangeFileExt(AFile, traits_.formExtension.toString());
    if (!QFileInfo::exists(path))
        return;
    pnDFMInfo->setVisible(true);
    pnFileName->setText(FileNameOf(path));
    // A form already held is only brought back into view, so it keeps its state and is not read
    // again. Otherwise LoadForm changes the page through its callback.
    if (DFMView.FormDyna) {
        ShowPage(pageForm);
        return;
    }
    LoadForm(path, rtButton->isChecked());
    pnMissing->ShowList(DFMView.slMissing.ToStringList());
}

void TViewerWindow::ReloadInLook() {
    // The folder comes from AFile and the name from the header: "D:/app/Unit1.pas" with the header
    // "Unit1.dfm" gives "D:/app/" and then "D:/app/Unit1.dfm". The cut at slash + 1 keeps the
    // separator.
    const qsizetype slash = AFile.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : AFile.left(slash + 1);
    const QString path = folder + ChangeFileExt(pnFileName->text(), traits_.formExtension.toString());
    if (!QFileInfo::exists(path))
        return;
    pnDFMInfo->setVisible(true);
    pnFileName->setText(FileNameOf(path));
    // The look is an argument of the load, so changing it means freeing the form and building it
    // anew.
    ReleaseForm();
    // The list keeps the classes of the first load; errors of this one are never left unseen.
    if (!LoadForm(path, rtButton->isChecked()).errors.isEmpty())
        pnMissing->ShowList(DFMView.slMissing.ToStringList());
}

// Both look buttons can share one routine because the group has already moved the check mark when
// clicked arrives, and LoadForm is given rtButton's state.
void TViewerWindow::rtButtonClick() {
    ReloadInLook();
}

void TViewerWindow::dtButtonClick() {
    ReloadInLook();
}

void TViewerWindow::bnInheritClick() {
    // Stored for the next start, when BuildHeader reads it; the reload below goes by the button
    // itself.
    support::WriteSetting(support::SettingsFilePath(), kInheritSection, kInheritOn,
                          bnInherit->isChecked() ? u"1"_s : u"0"_s);
    if (!loadedPath_.isEmpty())
        GetForm(loadedPath_); // the missing list changes with it
}

classlib::TComponent* TViewerWindow::FindFormComponent(classlib::TComponent* form, const QString& name) {
    return engine::FindFormComponent(form, name);
}

void TViewerWindow::AnKlickEventClick(classlib::TObject* sender) {
    auto* s = dynamic_cast<classlib::TComponent*>(sender);
    if (!s)
        return;
    // Works out which component the click is meant for and what it should open; without a target
    // component nothing happens, not even the signal.
    const engine::ClickTarget target = engine::ResolveClick(DFMView, DFMView.FormDyna, s);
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
        // The host returns false when the component is not a main menu it can show, and the bar
        // then stays as it was.
        if (host_.FillMenuBar(target.component, menuBar()))
            menuBar()->show();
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
    const QString path = ChangeFileExt(AFile, u".pas"_s);
    bnPas->setChecked(true);
    if (!QFileInfo::exists(path))
        return;
    pnFileName->setText(FileNameOf(path));
    // Designtime and runtime look apply to forms only, so their buttons are hidden beside a
    // source.
    pnDFMInfo->setVisible(false);
    ShowPage(pagePAS);
    // The unit is read again on each click, and the procedure list is rebuilt only from a source
    // that was loaded.
    if (pagePAS->LoadSource(path, false))
        pagePAS->FillPasProclist();
    pnSrc->setVisible(true);
}

void TViewerWindow::bnGotoProcClick(const QString& itemText) {
    // Where there is no method to go to, the unit's first line would pass for it: the form stays
    // and the info label says what is missing. A handler the ancestor or a frame assigns is a method
    // of its unit: the units of the files that assign it come first, then the form's own.
    const QString unit = ChangeFileExt(AFile, u".pas"_s);
    bool shownSource = false;
    std::vector<engine::HandlerSource> sources = engine::HandlerSources(DFMView, itemText);
    // With no known source, the form's own unit is searched for a method of the form's root class.
    if (sources.empty())
        sources.push_back({AFile, DFMView.RootClass});
    for (const engine::HandlerSource& source : sources) {
        const QString sourceUnit = ChangeFileExt(source.formFile, u".pas"_s);
        if (!QFileInfo::exists(sourceUnit))
            continue;
        // Remembers that the page has left the form, so that an unsuccessful search can return to
        // it below.
        shownSource = true;
        bnPas->setChecked(true);
        pnSrc->setVisible(true);
        pnFileName->setText(FileNameOf(sourceUnit));
        pnDFMInfo->setVisible(false);
        ShowPage(pagePAS);
        if (!pagePAS->LoadSource(sourceUnit, false))
            continue;
        pagePAS->FillPasProclist();
        // The class is part of the search because a unit can hold methods of the same name in
        // several classes. The first unit with a match ends the search.
        if (const ProcEntry* entry = FindHandlerEntry(pagePAS->slProcList, itemText, source.rootClass)) {
            pagePAS->GoToLine(entry->line);
            return;
        }
    }
    // The info label is on the form page, so that page has to be back in view before the message
    // is set. With the form still held, bnFormClick only shows it.
    if (shownSource) {
        bnForm->setChecked(true);
        bnFormClick();
    }
    // The message names the form's own unit even if ancestor units were searched: without
    // "Unit1.pas" it reads "Unit1.pas nicht gefunden", otherwise it says that the handler is not
    // in that unit.
    if (!QFileInfo::exists(unit)) {
        pnMissing->ShowInfo(FileNameOf(unit) + u" nicht gefunden"_s);
        return;
    }
    pnMissing->ShowInfo(HandlerOfItem(itemText) + u" nicht in "_s + FileNameOf(unit) + u" gefunden"_s);
}

void TViewerWindow::SwitchSourceAndForm() {
    // Checking a button from code does not emit clicked, so the matching handler is called by
    // hand.
    if (bnPas->isChecked()) {
        bnForm->setChecked(true);
        bnFormClick();
    } else {
        bnPas->setChecked(true);
        bnPasClick();
    }
}

} // namespace viewer
