/*
 * Brings the ways of opening a file, the dialog, the recent menu and a drop on the window,
 * together in Open, which hands the path to the site. The site's fileOpened signal then updates
 * the recent files in the settings file, and the menu is rebuilt from there. Ctrl+O and the drag
 * events come in through an event filter on the application, which the destructor takes out again.
 */
#include "viewer/window/tools/opentool.h"

#include "support/settings.h"
#include "viewer/window/recentfiles.h"
#include "viewer/window/tools/toolsite.h"
#include "viewer/window/viewersession.h"
#include "viewer/window/windowtraits.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The files of a drop that the window can open; empty for anything else.
QStringList DroppedFiles(const QMimeData* mime) {
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    // URLs that are not local files are skipped, so a mixed drop keeps its local ones.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

} // namespace

TOpenTool::TOpenTool(TToolSite& site) : QObject(&site), site_(site) {
    bnOpen = HeaderButton(&site.Header(), u"bnOpen"_s, tr("Öffnen"),
                          tr("Formular, Unit oder Projekt öffnen (Strg+O); der Pfeil: zuletzt geöffnet"));
    bnOpen->setPopupMode(QToolButton::MenuButtonPopup);
    PopupRecent = new QMenu(bnOpen);
    PopupRecent->setObjectName(u"PopupRecent"_s);
    bnOpen->setMenu(PopupRecent);
    connect(bnOpen, &QToolButton::clicked, this, &TOpenTool::OpenDialog);
    // The button takes position 0 of the header row and its gap position 1; the project tool
    // inserts its label at 2 and relies on this.
    site.HeaderRow().insertWidget(0, bnOpen);
    site.HeaderRow().insertSpacing(1, 6);

    site.Window().setAcceptDrops(true);
    qApp->installEventFilter(this);
    // Only a file that could be read is remembered.
    connect(&site, &TToolSite::fileOpened, this, [this](const QString& path) {
        site_.Header().setToolTip(QFileInfo(path).absoluteFilePath());
        // The path is stored before the menu is filled, because FillRecentMenu reads the list back
        // from the settings file.
        AddRecentFile(support::SettingsFilePath(), path);
        FillRecentMenu();
    });
    FillRecentMenu();
}

TOpenTool::~TOpenTool() {
    qApp->removeEventFilter(this);
}

void TOpenTool::OpenDialog() {
    const QString form = site_.Traits().formExtension.toString();
    // In the shown file's folder; with none shown (the start from the menu), the last one opened.
    QString shown = site_.Session().ShownFile();
    // value(0) gives an empty string for an empty list, and the dialog then starts without a
    // folder of its own.
    if (shown.isEmpty())
        shown = ReadRecentFiles(support::SettingsFilePath()).value(0);
    QFileDialog dialog(&site_.Window(), tr("Datei öffnen"),
                       shown.isEmpty() ? QString() : QFileInfo(shown).absolutePath());
    dialog.setObjectName(u"OpenDialog"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The extension has to bring its own dot, since only the asterisk is put before it: ".dfm"
    // becomes "*.dfm".
    dialog.setNameFilters(
        {tr("Formulare, Units und Projekte (%1)")
             .arg(u"*"_s + form + u" *.pas *.dpr *.dpk *.cpp *.h *.hpp *.dproj *.cbproj *.groupproj *.inc *.ini"_s),
         tr("Formulare (%1)").arg(u"*"_s + form), tr("Alle Dateien (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Open(dialog.selectedFiles().front());
}

bool TOpenTool::Open(const QString& path) {
    // The check comes first because its answer is the return value; the site gets the path in both
    // cases, so that a refusal is also shown to the user.
    if (!UnshownFileMessage(path, site_.Traits()).isEmpty()) {
        site_.Open(path); // says why not
        return false;
    }
    site_.Open(path);
    return true;
}

void TOpenTool::FillRecentMenu() {
    PopupRecent->clear();
    const QStringList files = ReadRecentFiles(support::SettingsFilePath());
    // The names run parallel to files, so one index serves both.
    const QStringList names = RecentFileNames(files);
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        // The digit after the ampersand is the entry's access key: the first nine get 1 to 9, the
        // tenth 0, and an eleventh would get 1 again. Ampersands in the name are doubled, or Qt
        // would take them for access keys and not draw them: "A&B.dfm" is passed as "A&&B.dfm".
        QAction* action = PopupRecent->addAction(u"&"_s + QString::number((i + 1) % 10) + u"  "_s +
                                                 QString(names[i]).replace(u"&"_s, u"&&"_s));
        action->setToolTip(file);
        action->setData(file);
        connect(action, &QAction::triggered, this, [this, file] { Open(file); });
    }
    if (files.isEmpty())
        PopupRecent->addAction(tr("(keine zuletzt geöffneten Dateien)"))->setEnabled(false);
}

bool TOpenTool::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The filter sees the events of the whole application, so the cheap test of the type comes
    // before the question of the window.
    if (type != QEvent::KeyPress && type != QEvent::DragEnter && type != QEvent::DragMove &&
        type != QEvent::Drop)
        return false;
    if (!WidgetOfWindow(watched, site_.Window()))
        return false;
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_O || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        OpenDialog();
        return true;
    }
    // Drag enter and drag move events derive from QDropEvent, so the cast holds for all three
    // types left here.
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = DroppedFiles(drop->mimeData());
    // A drag without local files is left to the widget under it, such as text dragged into an
    // editor.
    if (files.isEmpty())
        return false;
    // Copying tells the drag's source to keep its files. Enter and move have to be accepted as
    // well, or Qt would deliver no drop. Of several files, the first one is opened.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // After the drop has ended: a message box must not run inside the drag's own loop.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, file = files.front()] { Open(file); }, Qt::QueuedConnection);
    return true;
}

} // namespace viewer
