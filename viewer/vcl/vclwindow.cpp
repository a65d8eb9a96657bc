#include "viewer/vcl/vclwindow.h"

#include "auxwin/showimglist.h"
#include "classlib/errors.h"
#include "classlib/streaming/formfile.h"
#include "classlib/textencoding.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/imagelist.h"
#include "classlib/vcl/menus.h"
#include "engine/clicktarget.h"
#include "support/messages.h"
#include "support/settings.h"
#include "support/texthelpers.h"
#include "support/winpos.h"
#include "viewer/filekinds.h"
#include "viewer/snippet.h"
#include "viewer/vcl/sourcelexers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kPlacementName = u"Main"_s;
const QString kMissingHeader = u" Unbekannte Klassen"_s;
constexpr int kMissingPanelHeight = 81;
constexpr int kMissingHeaderHeight = 16;
constexpr int kActiveLineMarker = 0;
constexpr int kActiveLineArrow = 1;
const QString kFormExtension = u".dfm"_s;
const QString kSourceExtensions = u".pas;.dpr;.ini;.inc"_s; // shown in the source view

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

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Scintilla sizes its fonts in points: pixels at 96 dots per inch.
QFont ScintillaFont(const QString& family, int pixels) {
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pixels * 72.0 / 96.0);
    return font;
}

} // namespace

QString NoFileMessage() {
    return u"Als Parameter wird eine Dateiname erwartet (\"Dateien mit Endung \".pas,.dfm,.fmx\")."_s;
}

QString UnshownFileMessage(const QString& file) {
    const QString kinds =
        u"Als Parameter wird eine Datei mit Endung .dfm, .pas, .dpr, .inc oder .ini erwartet."_s;
    if (QFileInfo(file).isDir())
        return u"\""_s + file + u"\" ist ein Ordner. "_s + kinds;
    if (!IsFormPath(file, kFormExtension) && !ExtensionIn(file, kSourceExtensions))
        return u"\""_s + file + u"\" kann nicht angezeigt werden. "_s + kinds;
    return {};
}

TF_VCLWindowDisplay::TF_VCLWindowDisplay(const QString& file, QWidget* parent)
    : QMainWindow(parent), DFMView(engine::VclDialect()) {
    setObjectName(u"F_VCLWindowDisplay"_s);
    setWindowTitle(u"VCLWindowDisplay"_s);
    BuildControls();

    DFMView.SetClickHandler([this](classlib::TObject* sender) { AnKlickEventClick(sender); });
    const QFontMetricsF metrics(font());
    DFMView.TextWidth = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    DFMView.ReportSkippedPlugIns = true; // in the missing list of the first form

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TF_VCLWindowDisplay::Timer1Timer);
    qApp->installEventFilter(this); // F12 anywhere in the window

    ShowPage(pageDFM);
    AFile = file;
    ShowPage(ExtensionIn(AFile, u".pas;.dpr"_s) ? pagePAS : pageDFM);
    resize(1000, 720);
    if (!support::RestoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

TF_VCLWindowDisplay::~TF_VCLWindowDisplay() {
    qApp->removeEventFilter(this);
    support::StoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName);
    FreeForm();
}

void TF_VCLWindowDisplay::BuildControls() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildHeader());
    nbDetails = new QStackedWidget(central);
    nbDetails->setObjectName(u"nbDetails"_s);
    nbDetails->addWidget(BuildFormPage());
    nbDetails->addWidget(BuildSourcePage());
    layout->addWidget(nbDetails, 1);
    setCentralWidget(central);
    menuBar()->hide(); // holds a shown form's main menu only
}

QWidget* TF_VCLWindowDisplay::BuildHeader() {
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
    bnPas = MakeButton(pnSrc, u"bnPas"_s, u"PAS"_s, u"Source zeigen"_s, 40, srcGroup);
    bnDFM = MakeButton(pnSrc, u"bnDFM"_s, u"DFM"_s, u"DFM zeigen"_s, 40, srcGroup);
    bnDFM->setChecked(true);
    srcRow->addWidget(bnPas);
    srcRow->addWidget(bnDFM);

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
    rtButton->setChecked(true);
    lookRow->addWidget(dtButton);
    lookRow->addWidget(rtButton);

    row->addWidget(pnSrc);
    row->addStretch(1);
    row->addWidget(pnDFMInfo);

    connect(bnPas, &QToolButton::clicked, this, &TF_VCLWindowDisplay::bnPasClick);
    connect(bnDFM, &QToolButton::clicked, this, &TF_VCLWindowDisplay::bnDFMClick);
    connect(rtButton, &QToolButton::clicked, this, &TF_VCLWindowDisplay::rtButtonClick);
    connect(dtButton, &QToolButton::clicked, this, &TF_VCLWindowDisplay::dtButtonClick);
    return pnFileName;
}

QWidget* TF_VCLWindowDisplay::BuildFormPage() {
    pageDFM = new QWidget();
    pageDFM->setObjectName(u"DFM"_s);
    auto* layout = new QVBoxLayout(pageDFM);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnDFMBack = new QScrollArea(pageDFM);
    pnDFMBack->setObjectName(u"pnDFMBack"_s);
    pnDFMBack->setWidgetResizable(false); // the form keeps its own size
    pnDFMBack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(pnDFMBack, 1);

    pnMissing = new QWidget(pageDFM);
    pnMissing->setObjectName(u"pnMissing"_s);
    pnMissing->setFixedHeight(kMissingPanelHeight);
    auto* missingLayout = new QVBoxLayout(pnMissing);
    missingLayout->setContentsMargins(0, 0, 0, 0);
    missingLayout->setSpacing(0);
    Panel2 = new QLabel(kMissingHeader, pnMissing);
    Panel2->setObjectName(u"Panel2"_s);
    Panel2->setFixedHeight(kMissingHeaderHeight);
    Panel2->setFont(PixelFont(u"Arial"_s, 13, true));
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* headerRow = new QHBoxLayout(Panel2);
    headerRow->setContentsMargins(0, 0, 4, 0);
    headerRow->addStretch(1);
    bnLoadAnyway = new QToolButton(Panel2);
    bnLoadAnyway->setObjectName(u"bnLoadAnyway"_s);
    bnLoadAnyway->setText(u"Trotzdem laden"_s);
    bnLoadAnyway->setFixedHeight(kMissingHeaderHeight);
    bnLoadAnyway->setVisible(false);
    connect(bnLoadAnyway, &QToolButton::clicked, this, &TF_VCLWindowDisplay::bnLoadAnywayClick);
    headerRow->addWidget(bnLoadAnyway);
    Label1 = new QLabel(u"-"_s, Panel2);
    Label1->setObjectName(u"Label1"_s);
    Label1->setFont(PixelFont(u"Arial"_s, 13, true));
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    headerRow->addWidget(Label1);
    missingLayout->addWidget(Panel2);

    lbMissing = new QListWidget(pnMissing);
    lbMissing->setObjectName(u"lbMissing"_s);
    lbMissing->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMissing = new QMenu(lbMissing);
    PopupMissing->setObjectName(u"PopupMissing"_s);
    QAction* copy = PopupMissing->addAction(u"Fehlende Klassen in Zwischenablage kopieren"_s);
    copy->setObjectName(u"FehlendeKlasseninZwischenablagekopieren1"_s);
    connect(copy, &QAction::triggered, this,
            &TF_VCLWindowDisplay::FehlendeKlasseninZwischenablagekopieren1Click);
    connect(lbMissing, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMissing->popup(lbMissing->viewport()->mapToGlobal(at)); });
    missingLayout->addWidget(lbMissing, 1);
    layout->addWidget(pnMissing);

    PopEvents = new QMenu(this);
    PopEvents->setObjectName(u"PopEvents"_s);
    return pageDFM;
}

QWidget* TF_VCLWindowDisplay::BuildSourcePage() {
    pagePAS = new QWidget();
    pagePAS->setObjectName(u"PAS"_s);
    auto* layout = new QVBoxLayout(pagePAS);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(pagePAS);
    bar->setObjectName(u"pnProcs"_s);
    bar->setFixedHeight(23);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    cbProcs = new QComboBox(bar);
    cbProcs->setObjectName(u"cbProcs"_s);
    cbProcs->setEditable(true);
    cbProcs->setInsertPolicy(QComboBox::NoInsert);
    cbProcs->setFont(PixelFont(u"Courier New"_s, 12));
    cbProcs->setMaxVisibleItems(30);
    QPalette tip = cbProcs->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    cbProcs->setPalette(tip);
    cbProcs->setCompleter(nullptr); // the filter decides what the list holds
    // The combo is its edit's focus proxy and hands typed keys to it past any event filter: the
    // filter follows the text the user edits, which the filter's own text changes do not signal.
    connect(cbProcs->lineEdit(), &QLineEdit::textEdited, this, &TF_VCLWindowDisplay::cbProcsChange);
    connect(cbProcs, &QComboBox::activated, this, &TF_VCLWindowDisplay::cbProcsSelect);
    barRow->addWidget(cbProcs, 1);
    layout->addWidget(bar);

    AdvMemo1 = new QsciScintilla(pagePAS);
    AdvMemo1->setObjectName(u"AdvMemo1"_s);
    AdvMemo1->setUtf8(true);
    pascalLexer_ = new PascalLexer(AdvMemo1);
    iniLexer_ = new IniLexer(AdvMemo1);
    AdvMemo1->setLexer(pascalLexer_);
    AdvMemo1->setFolding(QsciScintilla::NoFoldStyle);
    AdvMemo1->setWrapMode(QsciScintilla::WrapNone);
    AdvMemo1->setEdgeMode(QsciScintilla::EdgeLine);
    AdvMemo1->setEdgeColumn(80);
    AdvMemo1->setEdgeColor(QColor(0xE2, 0xE2, 0xE2));
    AdvMemo1->setSelectionBackgroundColor(QColor(0, 0, 0x80));
    AdvMemo1->setSelectionForegroundColor(Qt::white);
    AdvMemo1->setMarginType(0, QsciScintilla::NumberMargin);
    AdvMemo1->setMarginLineNumbers(0, true);
    AdvMemo1->setMarginsFont(ScintillaFont(u"Courier New"_s, 13));
    AdvMemo1->setMarginWidth(0, u"000000"_s);
    AdvMemo1->setMarginType(1, QsciScintilla::SymbolMargin);
    AdvMemo1->setMarginWidth(1, 14);
    AdvMemo1->markerDefine(QsciScintilla::Background, kActiveLineMarker);
    AdvMemo1->setMarkerBackgroundColor(QColor(0xC8, 0xDC, 0xFF), kActiveLineMarker);
    AdvMemo1->markerDefine(QsciScintilla::RightTriangle, kActiveLineArrow);
    AdvMemo1->setMarkerBackgroundColor(QColor(0, 0, 0x80), kActiveLineArrow);
    AdvMemo1->setIndicatorForegroundColor(Qt::blue); // links: blue, underlined
    connect(AdvMemo1, &QsciScintilla::cursorPositionChanged, this, [this](int line, int) {
        if (followsCaret_)
            SetActiveLine(line, false);
    });
    layout->addWidget(AdvMemo1, 1);
    return pagePAS;
}

QString TF_VCLWindowDisplay::ActivePage() const {
    return nbDetails->currentWidget()->objectName();
}

void TF_VCLWindowDisplay::ShowPage(QWidget* page) {
    nbDetails->setCurrentWidget(page);
}

void TF_VCLWindowDisplay::ShowError(const QString& message) {
    support::ShowMessage(message);
}

// --- Start-up, first load, closing -------------------------------------------------------------

void TF_VCLWindowDisplay::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        Timer1.start();
    }
}

void TF_VCLWindowDisplay::Timer1Timer() {
    Timer1.stop();
    if (AFile.isEmpty())
        return;
    if (IsFormPath(AFile, kFormExtension))
        GetForm(AFile);
    if (ExtensionIn(AFile, kSourceExtensions)) {
        ShowPage(pagePAS);
        pnFileName->setText(FileNameOf(AFile));
        pnFileName->setVisible(true);
        if (!LoadSource(AFile, ExtensionIn(AFile, u".ini"_s)))
            return;
        if (ExtensionIn(AFile, u".pas"_s)) {
            FillPasProclist();
            pnSrc->setVisible(true);
            bnPas->setChecked(true);
        } else {
            slProcList.clear();
            FillCombo({});
        }
    }
}

void TF_VCLWindowDisplay::closeEvent(QCloseEvent* event) {
    support::StoreWindowPlacement(this, support::SettingsFilePath(), kPlacementName);
    QMainWindow::closeEvent(event);
}

bool TF_VCLWindowDisplay::eventFilter(QObject* watched, QEvent* event) {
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
            ZwischenSourceundDFMwechseln1Click();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

int RunVclWindow(const QString& file) {
    support::InitSettings();
    if (file.isEmpty()) {
        support::ShowMessage(NoFileMessage());
        return 0;
    }
    if (const QString message = UnshownFileMessage(file); !message.isEmpty()) {
        support::ShowMessage(message);
        return 1;
    }
    TF_VCLWindowDisplay window(file);
    window.show();
    return QApplication::exec();
}

// --- Form pane ---------------------------------------------------------------------------------

engine::FormLoad TF_VCLWindowDisplay::LoadForm(const QString& path) {
    const engine::FormLoad load =
        DFMView.LoadForm(path, rtButton->isChecked(), [this](classlib::TComponent*) {
            bnDFM->setChecked(true);
            ShowPage(pageDFM);
            EmbedForm();
        });
    if (!load.failure.isEmpty())
        ShowError(load.failure);
    loadedPath_ = path;
    // Offered when reading stopped at an item; a lenient load has left out all it could.
    bnLoadAnyway->setVisible(!load.created && load.failure.isEmpty() && !DFMView.Lenient);
    return load;
}

void TF_VCLWindowDisplay::bnLoadAnywayClick() {
    FreeForm();
    DFMView.Lenient = true;
    const bool created = LoadForm(loadedPath_).created;
    DFMView.Lenient = false;
    if (created)
        UpdateMissingPanel();
    else
        ShowMissingList();
}

void TF_VCLWindowDisplay::FreeForm() {
    if (!DFMView.FormDyna)
        return;
    classlib::TComponent* form = DFMView.FormDyna;
    DFMView.FormDyna = nullptr;
    pnDFMBack->takeWidget(); // the form's widget goes with the form
    menuBar()->clear();      // a moved main menu's actions belong to the form
    menuBar()->hide();
    delete form;
}

void TF_VCLWindowDisplay::EmbedForm() {
    auto* form = dynamic_cast<vcl::TControl*>(DFMView.FormDyna);
    if (!form || !form->Widget())
        return;
    form->SetBounds(0, 0, form->Width(), form->Height());
    pnDFMBack->setWidget(form->Widget());
    form->Widget()->show();
    form->SetBounds(0, 0, form->Width(), form->Height());
}

void TF_VCLWindowDisplay::FillMissingList() {
    lbMissing->clear();
    lbMissing->addItems(DFMView.slMissing.ToStringList());
}

void TF_VCLWindowDisplay::UpdateMissingPanel() {
    const bool any = !DFMView.slMissing.IsEmpty();
    pnMissing->setVisible(true);
    FillMissingList();
    lbMissing->setVisible(any);
    pnMissing->setFixedHeight(any ? kMissingPanelHeight : kMissingHeaderHeight);
    Panel2->setText(any ? kMissingHeader : QString());
}

void TF_VCLWindowDisplay::ShowMissingList() {
    pnMissing->setVisible(!DFMView.slMissing.IsEmpty());
    if (pnMissing->isVisible())
        FillMissingList();
}

// The info label lies in the missing panel's header, which a form without missing classes hides.
void TF_VCLWindowDisplay::ShowInfo(const QString& text) {
    Label1->setText(text);
    if (pnMissing->isVisible())
        return;
    pnMissing->setVisible(true);
    lbMissing->setVisible(false);
    pnMissing->setFixedHeight(kMissingHeaderHeight);
}

void TF_VCLWindowDisplay::GetForm(const QString& path) {
    pnDFMInfo->setVisible(true);
    pnSrc->setVisible(true);
    pnFileName->setText(FileNameOf(path));
    pnFileName->setVisible(true);
    FreeForm();
    if (!LoadForm(path).created) {
        ShowMissingList(); // with the engine's "Fehler: " line
        return;
    }
    UpdateMissingPanel();
}

void TF_VCLWindowDisplay::bnDFMClick() {
    const QString path = ChangeFileExt(AFile, u".dfm"_s);
    if (!QFileInfo::exists(path))
        return;
    pnDFMInfo->setVisible(true);
    pnFileName->setText(FileNameOf(path));
    if (DFMView.FormDyna) {
        ShowPage(pageDFM);
        return;
    }
    LoadForm(path);
    ShowMissingList();
}

void TF_VCLWindowDisplay::ReloadInLook() {
    const qsizetype slash = AFile.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : AFile.left(slash + 1);
    const QString path = folder + ChangeFileExt(pnFileName->text(), u".dfm"_s);
    if (!QFileInfo::exists(path))
        return;
    pnDFMInfo->setVisible(true);
    pnFileName->setText(FileNameOf(path));
    FreeForm();
    // The list keeps the classes of the first load; errors of this one are never left unseen.
    if (!LoadForm(path).errors.isEmpty())
        ShowMissingList();
}

void TF_VCLWindowDisplay::rtButtonClick() {
    ReloadInLook();
}

void TF_VCLWindowDisplay::dtButtonClick() {
    ReloadInLook();
}

classlib::TComponent* TF_VCLWindowDisplay::FindFormComponent(classlib::TComponent* form,
                                                             const QString& name) {
    return engine::FindFormComponent(form, name);
}

void TF_VCLWindowDisplay::AnKlickEventClick(classlib::TObject* sender) {
    auto* s = dynamic_cast<classlib::TComponent*>(sender);
    if (!s)
        return;
    const engine::ClickTarget target = engine::ResolveClick(DFMView, DFMView.FormDyna, s);
    if (!target.component)
        return;
    // A timer tile names its timer only when the timer has no handler to offer.
    if (target.action != engine::TileClick::Events || target.events.empty())
        Label1->setText(target.info);
    switch (target.action) {
    case engine::TileClick::ImageList: {
        auxwin::TF_ShowImgList window(this, support::SettingsFilePath(), QFileInfo(AFile).absolutePath());
        window.IL = dynamic_cast<vcl::TImageList*>(target.component);
        window.setWindowTitle(target.component->Name());
        window.exec();
        break;
    }
    case engine::TileClick::MainMenu:
        if (auto* menu = dynamic_cast<vcl::TMainMenu*>(target.component)) {
            menu->FillMenuBar(menuBar());
            menuBar()->show();
        }
        break;
    case engine::TileClick::Self:
    case engine::TileClick::Events:
        if (!target.events.empty())
            OpenEventsPopup(target.events);
        break;
    }
}

void TF_VCLWindowDisplay::OpenEventsPopup(const std::vector<engine::EventMenuItem>& items) {
    PopEvents->clear();
    for (const engine::EventMenuItem& item : items) {
        if (item.kind == engine::EventMenuItem::Kind::Separator) {
            PopEvents->addSeparator();
            continue;
        }
        // "&" would become a shortcut mark; the item keeps its text as data.
        QAction* action = PopEvents->addAction(QString(item.caption).replace(u"&"_s, u"&&"_s));
        action->setData(item.caption);
        action->setEnabled(item.enabled);
        if (item.kind == engine::EventMenuItem::Kind::Entry)
            connect(action, &QAction::triggered, this,
                    [this, text = item.caption] { bnGotoProcClick(text); });
    }
    PopEvents->popup(QCursor::pos());
}

void TF_VCLWindowDisplay::FehlendeKlasseninZwischenablagekopieren1Click() {
    if (lbMissing->count() == 0)
        return;
    QStringList entries;
    for (int i = 0; i < lbMissing->count(); ++i)
        entries.append(lbMissing->item(i)->text());
    QGuiApplication::clipboard()->setText(RegistrationSnippet(entries));
}

// --- Source pane -------------------------------------------------------------------------------

bool TF_VCLWindowDisplay::LoadSource(const QString& path, bool ini) {
    // Read as boundedly as a form: a unit linked to an endless device must not hang the window.
    QString text;
    try {
        const classlib::FormFile file(QFile::encodeName(path).toStdString());
        const std::string_view bytes = file.Bytes();
        text = classlib::DecodeText(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    } catch (const classlib::Exception& e) {
        ShowError(u"Die Datei "_s + path + u" kann nicht gelesen werden: "_s + e.message());
        return false;
    }
    AdvMemo1->setLexer(ini ? static_cast<QsciLexer*>(iniLexer_) : pascalLexer_);
    AdvMemo1->setMarginsFont(ScintillaFont(u"Courier New"_s, 13));
    AdvMemo1->setText(text);
    AdvMemo1->setModified(false);
    if (followsCaret_)
        SetActiveLine(0, false);
    return true;
}

void TF_VCLWindowDisplay::bnPasClick() {
    const QString path = ChangeFileExt(AFile, u".pas"_s);
    bnPas->setChecked(true);
    if (!QFileInfo::exists(path))
        return;
    pnFileName->setText(FileNameOf(path));
    pnDFMInfo->setVisible(false);
    ShowPage(pagePAS);
    if (LoadSource(path, false))
        FillPasProclist();
    pnSrc->setVisible(true);
}

void TF_VCLWindowDisplay::FillPasProclist() {
    QStringList lines;
    lines.reserve(AdvMemo1->lines());
    for (int i = 0; i < AdvMemo1->lines(); ++i)
        lines.append(AdvMemo1->text(i));
    slProcList = BuildProcList(lines);
    FillCombo(slProcList);
}

void TF_VCLWindowDisplay::FillCombo(const std::vector<ProcEntry>& entries) {
    const QSignalBlocker block(cbProcs);
    cbProcs->clear();
    for (const ProcEntry& entry : entries)
        cbProcs->addItem(entry.heading, entry.line);
    cbProcs->setCurrentIndex(-1);
    cbProcs->setEditText(QString());
}

void TF_VCLWindowDisplay::cbProcsChange() {
    const QString filter = cbProcs->currentText();
    if (filter.isEmpty()) {
        FillCombo(slProcList);
        return;
    }
    const int caret = cbProcs->lineEdit()->cursorPosition(); // where the user types on
    FillCombo(FilterProcList(slProcList, filter));
    cbProcs->setEditText(filter);
    cbProcs->lineEdit()->setCursorPosition(caret);
}

void TF_VCLWindowDisplay::cbProcsSelect(int index) {
    if (index < 0 || index >= cbProcs->count())
        return;
    GoToLine(cbProcs->itemData(index).toInt());
}

void TF_VCLWindowDisplay::GoToLine(int line) {
    AdvMemo1->setFocus();
    followsCaret_ = false; // from the first jump on, the highlighted line stays where it was put
    SetActiveLine(line, true);
    AdvMemo1->update();
}

void TF_VCLWindowDisplay::SetActiveLine(int line, bool scroll) {
    activeLine_ = line;
    AdvMemo1->markerDeleteAll(kActiveLineMarker);
    AdvMemo1->markerDeleteAll(kActiveLineArrow);
    AdvMemo1->markerAdd(line, kActiveLineMarker);
    AdvMemo1->markerAdd(line, kActiveLineArrow);
    if (!scroll)
        return;
    const int first = AdvMemo1->firstVisibleLine();
    const int onScreen = int(AdvMemo1->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
    if (line < first || line >= first + onScreen)
        AdvMemo1->setFirstVisibleLine(line);
}

void TF_VCLWindowDisplay::bnGotoProcClick(const QString& itemText) {
    // Where there is no method to go to, the unit's first line would pass for it: the form stays
    // and the info label says what is missing.
    const QString unit = ChangeFileExt(AFile, u".pas"_s);
    if (!QFileInfo::exists(unit)) {
        ShowInfo(FileNameOf(unit) + u" nicht gefunden"_s);
        return;
    }
    bnPasClick();
    if (const ProcEntry* entry = FindHandlerEntry(slProcList, itemText, DFMView.RootClass)) {
        GoToLine(entry->line);
        return;
    }
    bnDFM->setChecked(true);
    bnDFMClick();
    ShowInfo(HandlerOfItem(itemText) + u" nicht in "_s + FileNameOf(unit) + u" gefunden"_s);
}

void TF_VCLWindowDisplay::ZwischenSourceundDFMwechseln1Click() {
    if (bnPas->isChecked()) {
        bnDFM->setChecked(true);
        bnDFMClick();
    } else {
        bnPas->setChecked(true);
        bnPasClick();
    }
}

} // namespace viewer
