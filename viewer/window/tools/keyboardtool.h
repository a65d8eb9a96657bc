#pragma once
// The keys that reach the form's objects and the program itself: the events menu of the focused
// control (the context-menu key, Shift+F10) and the about box ("?", F1).

#include <QObject>

class QToolButton;

namespace classlib {
class TComponent;
} // namespace classlib

namespace viewer {

class TFormZoom;
class TToolSite;

class TKeyboardTool : public QObject {
    Q_OBJECT
public:
    TKeyboardTool(TToolSite& site, TFormZoom& zoom);
    ~TKeyboardTool() override;

    QToolButton* bnAbout;

    // The events menu of the focused control of the form, under it; false when no control of the
    // form has the focus.
    bool OpenEventsForFocus();
    void ShowAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    classlib::TComponent* ComponentOfWidget(QWidget* widget) const;

    TToolSite& site_;
    TFormZoom& zoom_;
};

} // namespace viewer
