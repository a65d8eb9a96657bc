#pragma once
// The main window of vclloupe: the shared viewer window serving VCL forms. It places a created
// form in the form page as a child widget, moves a main menu into its menu bar, opens the image
// list window for an image list tile.

#include "viewer/window/formhost.h"
#include "viewer/window/viewerwindow.h"

namespace viewer {

class TF_VCLWindowDisplay : public TViewerWindow, private TFormHost {
    Q_OBJECT
public:
    explicit TF_VCLWindowDisplay(const QString& file, QWidget* parent = nullptr);
    ~TF_VCLWindowDisplay() override;

private:
    void EmbedForm(classlib::TComponent* form, QScrollArea* area) override;
    void FreeForm(classlib::TComponent* form, QScrollArea* area) override;
    bool FillMenuBar(classlib::TComponent* menu, QMenuBar* bar) override;
    void OpenImageList(classlib::TComponent* list) override;
    QWidget* ControlWidget(classlib::TComponent* component) override;
    QMenu* CreatePopupMenu(classlib::TComponent* control) override;
};

const WindowTraits& VclWindowTraits();

// The program's window entry (RunViewerWindow with the VCL window).
int RunVclWindow(const QString& file, bool choose = false);

// The message shown when no file was given.
QString NoFileMessage();
// The message shown instead of an empty window when file is a folder or of no kind the first load
// shows; empty for a file it shows (or reports as unreadable itself).
QString UnshownFileMessage(const QString& file);

} // namespace viewer
