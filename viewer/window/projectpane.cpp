/*
 * Shows a project as a tree of two levels and turns a double click into a request to open a file.
 * Each item carries its path in a data role, written when the tree is filled and read back by
 * FileOf, so the click handler needs nothing from the project. An item with an empty path, such as
 * a problem line, is listed but opens nothing.
 */
#include "viewer/window/projectpane.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kFileRole = Qt::UserRole + 1;

QTreeWidgetItem* Item(QTreeWidgetItem* parent, const QString& text, const QString& file) {
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setData(0, kFileRole, file);
    if (!file.isEmpty())
        item->setToolTip(0, file);
    return item;
}

} // namespace

TProjectPane::TProjectPane(QWidget* parent) : QWidget(parent) {
    setObjectName(u"pnProject"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tvProject = new QTreeWidget(this);
    tvProject->setObjectName(u"tvProject"_s);
    tvProject->setHeaderHidden(true);
    tvProject->setColumnCount(1);
    layout->addWidget(tvProject);
    connect(tvProject, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (const QString file = FileOf(item); !file.isEmpty())
            emit openRequested(file);
    });
}

QString TProjectPane::FileOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kFileRole).toString() : QString();
}

// Rebuilds the tree from nothing; clear deletes the old items, so no item pointer may be kept
// across a call.
void TProjectPane::SetProject(const engine::Project& project) {
    projectFile_ = project.file;
    tvProject->clear();
    auto* root = new QTreeWidgetItem(tvProject, {project.Title()});
    root->setData(0, kFileRole, project.file);
    root->setToolTip(0, project.file);
    for (const QString& member : project.memberProjects)
        Item(root, QFileInfo(member).fileName(), member);
    for (const engine::ProjectUnit& unit : project.units) {
        // The text grows piece by piece: a data module DM of unit DataMod that is created at start
        // reads "DataMod: DM (TDataModule) *".
        QString text = unit.name;
        if (!unit.formName.isEmpty()) {
            text += u": "_s + unit.formName;
            if (!unit.designClass.isEmpty())
                text += u" ("_s + unit.designClass + u')';
            if (project.autoCreateForms.contains(unit.formName, Qt::CaseInsensitive))
                text += u" *"_s; // created at start
        }
        if (unit.source.isEmpty())
            text += u" "_s + tr("(nicht gefunden)");
        // The form file goes before the source, so a unit whose source was not found still opens
        // its form when that is known.
        Item(root, text, unit.formFile.isEmpty() ? unit.source : unit.formFile);
    }
    for (const QString& problem : project.problems)
        Item(root, problem, {});
    tvProject->expandAll();
}

} // namespace viewer
