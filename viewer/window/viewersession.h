#pragma once
// What the viewer has open, without a widget: the engine object, the file the user opened with the
// form and unit that belong to it, the look (runtime or designtime) and the inheritance switch. It
// loads, switches looks, reloads leniently and finds the method an event handler names; the window
// shows what it reports, and a caller without a window (a preview, a comparison) can use it alone.

#include "engine/dfmview.h"
#include "engine/project.h"
#include "engine/sourceunit.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace viewer {

enum class TLook { Runtime, Designtime };

// What kind of file the user opened, by its extension.
enum class TFileKind {
    Form,    // the program's form files (".dfm", ".fmx")
    Unit,    // ".pas"; a C++Builder unit's ".cpp", ".h", ".hpp"
    Project, // ".dpr", ".dpk", ".dproj", ".cbproj", ".groupproj" (engine/project.h)
    Source,  // ".inc", ".ini": shown as text, without a form
    Other,   // not shown
};

// Where an events menu item's method is: the unit and its line (0-based); line -1 when it is not
// found, and info then says what is missing ("Button1Click nicht in Unit1.pas gefunden").
struct THandlerTarget {
    QString file;
    int line = -1;
    QString rootClass; // the class of the form whose unit it is
    QString info;
};

// What differs between the programs in what is open.
struct SessionTraits {
    QStringView formExtension; // ".dfm"
    bool platformViews;        // a form "Unit1.iPad.fmx" is a view of "Unit1.fmx", whose unit it shares
};

class TViewerSession : public QObject {
    Q_OBJECT
public:
    TViewerSession(const SessionTraits& traits, const engine::Dialect& dialect, QObject* parent = nullptr);
    ~TViewerSession() override;

    engine::TDFMView DFMView;

    // How the created form is placed (before its placeholders go to the plug-ins) and freed again;
    // without them it stays unplaced and is deleted.
    engine::PlaceForm PlaceForm;
    std::function<void(classlib::TComponent* form)> FreeForm;
    // Asked before each load for the folders searched for ancestors' and frames' form files.
    std::function<QStringList()> AncestorFolders;

    // The file opened, as given; its kind; the form file that belongs to it (itself, or the one
    // beside a unit; empty when none exists); the unit of that form (or the unit opened; empty when
    // none exists); the project file opened, else the project that names the file's unit
    // (engine::FindProject), else the project file beside the file; empty when there is none.
    const QString& ShownFile() const { return shown_; }
    TFileKind Kind() const { return kind_; }
    const QString& FormFile() const { return form_; }
    const QString& UnitFile() const { return unit_; }
    const QString& ProjectFile() const { return projectFile_; }
    // That project as the project model reads it; null when there is none.
    const engine::Project* Project() const { return project_ ? &*project_ : nullptr; }
    // The form file of the last load; empty before the first load of the shown file.
    const QString& LoadedForm() const { return loaded_; }
    // The look chosen (the RT/DT buttons); a Load in another look leaves it.
    TLook Look() const { return runtime_ ? TLook::Runtime : TLook::Designtime; }
    // True while the runtime look is chosen; the window's name for it.
    const bool& Runtime() const { return runtime_; }
    bool Inherit() const { return DFMView.Lists.Inherit; }
    void SetInherit(bool on) { DFMView.Lists.Inherit = on; }

    // The shown form goes; path becomes the shown file with its form and unit (nothing is loaded).
    void Open(const QString& path);
    // Loads the shown file's form in look (the shown form goes first). A file without a form
    // gives an empty load with a failure.
    engine::FormLoad Load(TLook look);
    // The form of the last load again (before one: the shown file's form) in the chosen look.
    engine::FormLoad Reload();
    // look chosen, and the form loaded in it.
    engine::FormLoad SwitchLook(TLook look);
    // The form of the last load once more, leaving out what could not be read.
    engine::FormLoad LoadAnyway();
    // Frees the shown form.
    void ReleaseForm();

    // The unit of a form file beside it (engine/sourceunit.h; for a platform view its master's):
    // its .pas, or a C++Builder unit's .cpp with its header.
    engine::SourceUnit SourceUnitFor(const QString& form) const;
    // The file of it the source page shows ("Unit1.pas", "Unit1.cpp"); "Unit1.pas" when none exists.
    QString UnitFor(const QString& form) const;
    // The method an events menu item ("OnClick = Button1Click") of the shown form jumps to: in the
    // units of the forms that assign the handler (an ancestor's, a frame's), then the form's own.
    THandlerTarget HandlerTarget(const QString& itemText) const;

signals:
    // A load ended (created or not).
    void formLoaded(const engine::FormLoad& load);
    void lookChanged(TLook look);
    // Another file was opened: what the source page shows of the last one no longer belongs to it.
    void sourceChanged(const QString& shownFile);

private:
    engine::FormLoad LoadPath(const QString& path, bool runtime);

    SessionTraits traits_;
    QString shown_;
    TFileKind kind_ = TFileKind::Other;
    QString form_;
    QString unit_;
    QString projectFile_;
    std::optional<engine::Project> project_;
    QString loaded_;
    bool runtime_ = true;
};

// The kind of path by its extension, form files being those with formExtension.
TFileKind KindOfFile(const QString& path, const QString& formExtension);

} // namespace viewer
