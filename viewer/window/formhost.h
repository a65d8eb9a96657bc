#pragma once
// What the viewer window leaves to the class library of its program: how a created form is put
// into the form page and freed again, a form's main menu in the window's menu bar, and the tiles
// that open a window of their own. TF_VCLWindowDisplay serves the VCL forms.

class QMenu;
class QMenuBar;
class QScrollArea;
class QWidget;

namespace classlib {
class TComponent;
} // namespace classlib

namespace viewer {

class TFormHost {
public:
    virtual ~TFormHost() = default;

    // Shows form at the top left corner of area, scrolled with it, keeping its own size.
    virtual void EmbedForm(classlib::TComponent* form, QScrollArea* area) = 0;
    // Takes form out of area and frees it; the engine no longer refers to it.
    virtual void FreeForm(classlib::TComponent* form, QScrollArea* area) = 0;
    // Puts the items of menu, a main menu of the shown form, into bar; false when it is none.
    virtual bool FillMenuBar(classlib::TComponent* menu, QMenuBar* bar) = 0;
    // The tile of an image list: the list's window, modal, until the user closes it.
    virtual void OpenImageList(classlib::TComponent* list) = 0;
    // The widget that shows component of the shown form; null for one without, and for every one
    // in a host that does not say (the structure pane then draws no frame, the keyboard opens no
    // events menu).
    virtual QWidget* ControlWidget(classlib::TComponent* component) {
        (void)component;
        return nullptr;
    }
    // The menu a right click on control opens (its PopupMenu, else its parents'), owned by the
    // widget of the control that names it; null for none.
    virtual QMenu* CreatePopupMenu(classlib::TComponent* control) {
        (void)control;
        return nullptr;
    }
};

} // namespace viewer
