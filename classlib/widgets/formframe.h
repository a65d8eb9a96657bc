#pragma once
// The window of a form: a frame widget with the menu bar, when the form has one, above the client
// area that holds the controls, so that controls at the client's top stay below the bar; and the
// modal showing of such a window.

#include <QString>
#include <QWidget>

namespace widgets {

class FormFrame : public QWidget {
public:
    FormFrame();
    QWidget* Client() const { return client_; }
    // The height the menu bar takes above the client area (0: no menu bar); Arrange applies it.
    void SetMenuBarHeight(int height);
    int MenuBarHeight() const { return menuBarHeight_; }
    // Puts the client area below the menu bar and stretches the bar over the frame's width.
    void Arrange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* client_;
    int menuBarHeight_ = 0;
};

// Shows window w application-modal with title, returns once the user has closed it, and leaves it
// hidden.
void ShowModalWindow(QWidget* w, const QString& title);

} // namespace widgets
