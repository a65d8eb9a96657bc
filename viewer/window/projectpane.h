#pragma once
// The project pane, as Delphi's Project Manager shows a project: the project (its configuration),
// its units, each with its form or data module ("Main: MainForm", "DataMod: DM (TDataModule)"),
// the forms created at start marked; a group shows its projects. A double click asks for the file
// to open: the unit's form, else its source; a group's project file.

#include "engine/project.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace viewer {

class TProjectPane : public QWidget {
    Q_OBJECT
public:
    explicit TProjectPane(QWidget* parent = nullptr);

    QTreeWidget* tvProject; // named as its objectName

    void SetProject(const engine::Project& project);
    const QString& ProjectFile() const { return projectFile_; }
    // The file a double click on item opens; empty for none.
    static QString FileOf(const QTreeWidgetItem* item);

signals:
    void openRequested(const QString& path);

private:
    QString projectFile_;
};

} // namespace viewer
