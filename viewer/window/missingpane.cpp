/*
 * Shows under a form the classes that could not be created and the findings of the check, side by
 * side below a header line. The panel has two fixed heights, full or header only, and the
 * visibility of the two lists decides between them as well as the header's text. So methods that
 * show or hide a list set the height too, and ShowFindings and ShowWithHeader end with
 * UpdateHeader. A double click on a finding leaves as a signal; the copy command reads the class
 * list's rows back.
 */
#include "viewer/window/missingpane.h"

#include "viewer/window/snippet.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// A finding's row shows only the file name; the full path and the line for the jump are kept under
// these roles.
constexpr int kFileRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;
// Margins and spacing are 0, so the lists get 81 - 16 = 65 pixels.
constexpr int kMissingPanelHeight = 81;
constexpr int kMissingHeaderHeight = 16;

// A size in pixels, not points, keeps the 13 pixel text inside the 16 pixel header at any screen
// resolution.
QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// Panel2 is a label and a container at once: its own text stands at the left, while the layout on
// it pushes the button and Label1 to the right end.
TMissingPane::TMissingPane(QWidget* parent) : QWidget(parent) {
    setObjectName(u"pnMissing"_s);
    setFixedHeight(kMissingPanelHeight);
    auto* missingLayout = new QVBoxLayout(this);
    missingLayout->setContentsMargins(0, 0, 0, 0);
    missingLayout->setSpacing(0);
    Panel2 = new QLabel(tr(" Unbekannte Klassen"), this);
    Panel2->setObjectName(u"Panel2"_s);
    Panel2->setFixedHeight(kMissingHeaderHeight);
    Panel2->setFont(PixelFont(u"Arial"_s, 13, true));
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* headerRow = new QHBoxLayout(Panel2);
    headerRow->setContentsMargins(0, 0, 4, 0);
    headerRow->addStretch(1);
    bnLoadAnyway = new QToolButton(Panel2);
    bnLoadAnyway->setObjectName(u"bnLoadAnyway"_s);
    bnLoadAnyway->setText(tr("Trotzdem laden"));
    bnLoadAnyway->setFixedHeight(kMissingHeaderHeight);
    bnLoadAnyway->setVisible(false);
    headerRow->addWidget(bnLoadAnyway);
    Label1 = new QLabel(u"-"_s, Panel2);
    Label1->setObjectName(u"Label1"_s);
    Label1->setFont(PixelFont(u"Arial"_s, 13, true));
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    headerRow->addWidget(Label1);
    missingLayout->addWidget(Panel2);

    // Both lists get the same stretch below, so they share the width equally and one alone takes
    // all of it.
    lbMissing = new QListWidget(this);
    lbMissing->setObjectName(u"lbMissing"_s);
    lbMissing->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMissing = new QMenu(lbMissing);
    PopupMissing->setObjectName(u"PopupMissing"_s);
    QAction* copy = PopupMissing->addAction(tr("Fehlende Klassen in Zwischenablage kopieren"));
    copy->setObjectName(u"FehlendeKlasseninZwischenablagekopieren1"_s);
    connect(copy, &QAction::triggered, this, &TMissingPane::FehlendeKlasseninZwischenablagekopieren1Click);
    connect(lbMissing, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMissing->popup(lbMissing->viewport()->mapToGlobal(at)); });
    lbFindings = new QListWidget(this);
    lbFindings->setObjectName(u"lbFindings"_s);
    lbFindings->setVisible(false);
    connect(lbFindings, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        emit findingActivated(item->data(kFileRole).toString(), item->data(kLineRole).toInt());
    });
    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(2);
    lists->addWidget(lbMissing, 1);
    lists->addWidget(lbFindings, 1);
    missingLayout->addLayout(lists, 1);
}

// Without findings the panel is not hidden, only shrunk to its header if the class list is not on
// screen either.
void TMissingPane::ShowFindings(const std::vector<engine::LintFinding>& findings) {
    lbFindings->clear();
    for (const engine::LintFinding& f : findings) {
        const QString where = QFileInfo(f.file).fileName();
        // Given the list as parent, the item adds itself and belongs to the list, whose clear()
        // frees it. The arg() call with several arguments replaces in one pass, so a "%1" inside a
        // finding's text stays as it is.
        auto* item = new QListWidgetItem(
            tr("%1, Zeile %2: %3")
                .arg(where, QString::number(f.line), f.code + u' ' + f.object + u": "_s + f.text),
            lbFindings);
        item->setToolTip(engine::SeverityName(f.severity) + u": "_s + f.text);
        item->setData(kFileRole, f.file);
        item->setData(kLineRole, f.line);
    }
    const bool any = !findings.empty();
    lbFindings->setVisible(any);
    if (any) {
        setVisible(true);
        setFixedHeight(kMissingPanelHeight);
    } else if (!lbMissing->isVisible()) {
        setFixedHeight(kMissingHeaderHeight);
    }
    UpdateHeader();
}

// " Unbekannte Klassen", " Befunde (3)", or both, as the lists below show.
void TMissingPane::UpdateHeader() {
    // isVisibleTo asks whether a list would show if this panel did, so the header comes out right
    // while the panel is still hidden. The parts are joined without their own leading blank, and
    // one is put before the whole.
    QStringList parts;
    if (lbMissing->isVisibleTo(this))
        parts.append(tr(" Unbekannte Klassen").trimmed());
    if (lbFindings->isVisibleTo(this))
        parts.append(tr("Befunde") + u" ("_s + QString::number(lbFindings->count()) + u')');
    Panel2->setText(parts.isEmpty() ? QString() : u' ' + parts.join(u"  |  "_s));
}

void TMissingPane::Fill(const QStringList& entries) {
    lbMissing->clear();
    lbMissing->addItems(entries);
}

// The class list's visibility has to be set before UpdateHeader, which reads it. Findings already
// shown keep the full height even when entries is empty.
void TMissingPane::ShowWithHeader(const QStringList& entries) {
    const bool any = !entries.isEmpty();
    setVisible(true);
    Fill(entries);
    lbMissing->setVisible(any);
    setFixedHeight(any || lbFindings->isVisibleTo(this) ? kMissingPanelHeight : kMissingHeaderHeight);
    UpdateHeader();
}

// With no entries the panel is hidden and the list keeps its earlier rows.
void TMissingPane::ShowList(const QStringList& entries) {
    setVisible(!entries.isEmpty());
    if (isVisible())
        Fill(entries);
}

// The info label lies in the panel's header, which a form without missing classes hides.
void TMissingPane::ShowInfo(const QString& text) {
    // The text is set in either case; a panel already visible keeps its lists and height.
    Label1->setText(text);
    if (isVisible())
        return;
    setVisible(true);
    lbMissing->setVisible(false);
    setFixedHeight(kMissingHeaderHeight);
}

// Unlike ShowInfo, leaves a hidden panel hidden.
void TMissingPane::SetInfo(const QString& text) {
    Label1->setText(text);
}

void TMissingPane::FehlendeKlasseninZwischenablagekopieren1Click() {
    // An empty list leaves the clipboard as it was.
    if (lbMissing->count() == 0)
        return;
    QStringList entries;
    for (int i = 0; i < lbMissing->count(); ++i)
        entries.append(lbMissing->item(i)->text());
    // The language is the one last given to SetUnitLanguage, Pascal until then.
    QGuiApplication::clipboard()->setText(RegistrationSnippet(entries, unitLanguage_));
}

} // namespace viewer
