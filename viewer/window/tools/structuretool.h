#pragma once
// The structure pane beside the form ("Struktur"): the form's objects and their own properties; an
// object chosen there is framed on the form, a property shows the form text at its line, a click on
// the form selects its object. Whether it is shown is kept in the settings file.

#include <QObject>
#include <QPointer>

class QSplitter;
class QToolButton;
class QWidget;

namespace viewer {

class TFormZoom;
class TStructurePane;
class TToolSite;

class TStructureTool : public QObject {
    Q_OBJECT
public:
    explicit TStructureTool(TToolSite& site);

    QToolButton* bnStructure;
    TStructurePane* pnStructure;
    QSplitter* spForm;

    // The zoom whose form the selection frame is drawn on; set once it exists.
    void SetZoom(TFormZoom* zoom) { zoom_ = zoom; }
    void ShowStructure(bool shown);
    // The object at index of the structure's outline, framed on the form.
    void SelectOnForm(int index);
    // After a zoom: the frame drawn anew where the object now is.
    void Reframe();
    // The frame drawn around the selected object's control; null when none is drawn.
    QWidget* SelectionFrame() const { return frame_; }
    // The form text in the source view, line selected (0-based).
    void ShowFormText(int line);
    // A form's text (as the engine reads it) or a unit's in the source view, line selected (0-based).
    void ShowFileText(const QString& path, int line);

private:
    void FormLoaded();
    void RefreshStructure();
    QWidget* WidgetOfName(const QString& name) const;

    TToolSite& site_;
    TFormZoom* zoom_ = nullptr;
    QPointer<QWidget> frame_;
    bool outlineStale_ = true;
};

} // namespace viewer
