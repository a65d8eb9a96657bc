#pragma once
// The side pane of the form page: the tree of the form's objects as the form text declares them
// ("name: class"; placeholders and classes a plug-in supplied marked) and, read only, the
// properties of the selected object as the text gives them, long values and values over lines
// folded. A double click on a property asks for its line in the form text.

#include "engine/formoutline.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace viewer {

class TStructurePane : public QWidget {
    Q_OBJECT
public:
    explicit TStructurePane(QWidget* parent = nullptr);

    // Controls, named as their objectName.
    QTreeWidget* tvStructure;
    QTreeWidget* tvProperties;

    // Shows outline; missing and supplied name the classes that became placeholders and those a
    // plug-in supplied (compared without regard to case). The root is selected.
    void SetOutline(std::vector<engine::OutlineObject> outline, const QStringList& missing,
                    const QStringList& supplied);
    const std::vector<engine::OutlineObject>& Outline() const { return outline_; }
    // Selects the object named name (without regard to case); false when the outline has none.
    bool SelectObject(const QString& name);
    // The outline index of the selected object; -1 for none.
    int SelectedObject() const;

    // The text a property's value shows: the value itself, cut with "…" beyond kMaxShownValue
    // characters, or for a value over lines what it holds ("(3 Zeilen)", "{Binärdaten, 48 Bytes}").
    static QString FoldedValue(const engine::OutlineProperty& property);
    static constexpr int kMaxShownValue = 80;

signals:
    // The user selected the object at index of the outline (also by SelectObject).
    void objectSelected(int index);
    // A double click on a property: its line in the form text (0-based).
    void propertyActivated(int line);

private:
    void ShowProperties(int index);

    std::vector<engine::OutlineObject> outline_;
    std::vector<QTreeWidgetItem*> items_; // by outline index
};

} // namespace viewer
