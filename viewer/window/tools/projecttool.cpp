/*
 * Keeps a header label, a button and a pane beside the pages in step with the session's project.
 * The session's sourceChanged signal leads to ShowProject, which reads the project afresh; a file
 * chosen in the pane goes to the site to be opened.
 */
#include "viewer/window/tools/projecttool.h"

#include "engine/project.h"
#include "viewer/window/projectpane.h"
#include "viewer/window/tools/toolsite.h"
#include "viewer/window/viewersession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kPaneWidth = 300;

} // namespace

TProjectTool::TProjectTool(TToolSite& site) : QObject(&site), site_(site) {
    QHBoxLayout& row = site.HeaderRow();
    lbProject = new QLabel(&site.Header());
    lbProject->setObjectName(u"lbProject"_s);
    lbProject->setToolTip(tr("Das Projekt, in dem das Formular gelesen wurde"));
    lbProject->hide();
    // The fixed positions count on the open button at 0 and its gap at 1, so the open tool has to
    // be built first.
    row.insertWidget(2, lbProject); // after the open button
    row.insertSpacing(3, 6);
    bnProject = HeaderButton(&site.Header(), u"bnProject"_s, tr("Projekt"),
                             tr("Die Units und Formulare des Projekts zeigen"));
    bnProject->setCheckable(true);
    bnProject->setEnabled(false);
    const int before = row.indexOf(&site.HeaderLooks());
    row.insertWidget(before, bnProject);
    row.insertSpacing(before + 1, 6);

    // The pane beside both pages.
    QWidget& pages = site.Pages();
    QWidget* central = pages.parentWidget();
    spMain = new QSplitter(Qt::Horizontal, central);
    spMain->setObjectName(u"spMain"_s);
    // This has to come before the pages move into the splitter, since the layout can only replace
    // a widget it still holds.
    delete central->layout()->replaceWidget(&pages, spMain); // the item that held the pages is ours
    pnProject = new TProjectPane(spMain);
    spMain->addWidget(pnProject);
    spMain->addWidget(&pages);
    // The pages take the extra width when the window grows.
    spMain->setStretchFactor(1, 1);
    spMain->setSizes({kPaneWidth, 1000});
    pnProject->hide();
    connect(bnProject, &QToolButton::toggled, pnProject, &QWidget::setVisible);
    connect(pnProject, &TProjectPane::openRequested, this, [this](const QString& path) { site_.Open(path); });
    connect(&site.Session(), &TViewerSession::sourceChanged, this, &TProjectTool::ShowProject);
    // Sets the first state without waiting for a signal.
    ShowProject();
}

void TProjectTool::ShowProject() {
    const TViewerSession& session = site_.Session();
    const engine::Project* project = session.Project();
    if (!project) {
        lbProject->hide();
        // Unchecking also hides the pane, through the toggled signal.
        bnProject->setChecked(false);
        bnProject->setEnabled(false);
        return;
    }
    // The tree is filled again only for another project file or while it is empty, so moving
    // between files of one project leaves it as it stands.
    if (project->file != pnProject->ProjectFile() || pnProject->tvProject->topLevelItemCount() == 0)
        pnProject->SetProject(*project);
    lbProject->setText(tr("Projekt: %1").arg(project->Title()));
    lbProject->setToolTip(project->file);
    lbProject->show();
    bnProject->setEnabled(true);
    // For other kinds of file the button stays as the user left it.
    if (session.Kind() == TFileKind::Project)
        bnProject->setChecked(true); // a project file opened shows itself in the pane
}

} // namespace viewer
