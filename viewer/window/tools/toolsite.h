#pragma once
// What the viewer window lends its tools (opening, find, structure, zoom, keyboard, project): the
// session, the pieces of the window a tool adds to or reads (header row, form page and its area, the
// pages, source pane, events menu) and the few things a tool asks it to do; signals when a form was
// loaded, the page changed or an object of the form was clicked. The tools see no other widget of
// the window.

#include <QObject>
#include <QString>

class QHBoxLayout;
class QMainWindow;
class QScrollArea;
class QWidget;

namespace classlib {
class TComponent;
} // namespace classlib

namespace viewer {

class TEventsMenu;
class TMissingPane;
class TFormHost;
class TSourcePane;
class TViewerSession;
struct WindowTraits;

class TToolSite : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QMainWindow& Window() = 0;
    virtual TViewerSession& Session() = 0;
    virtual const WindowTraits& Traits() const = 0;
    virtual TFormHost& Host() = 0;

    // The header (the file name's label) and its row; the look buttons' group, before which tools
    // put their own.
    virtual QWidget& Header() = 0;
    virtual QHBoxLayout& HeaderRow() = 0;
    virtual QWidget& HeaderLooks() = 0;
    // The form page and the scroll area the form is embedded in.
    virtual QWidget& FormPage() = 0;
    virtual QScrollArea& FormArea() = 0;
    // The pages (form and source), beside which a tool may put a pane of its own.
    virtual QWidget& Pages() = 0;
    virtual TSourcePane& SourcePane() = 0;
    virtual TEventsMenu& EventsMenu() = 0;
    virtual TMissingPane& MissingPane() = 0;
    virtual bool SourceShown() const = 0;
    virtual bool FormShown() const = 0;

    // Opens path as the command line's file is opened.
    virtual void Open(const QString& path) = 0;
    // The source page, its header naming path, for a text a tool puts into the source view.
    virtual void ShowSourcePage(const QString& path) = 0;
    // What a click on component of the form does (its events menu, a tile's window).
    virtual void Click(classlib::TComponent* component) = 0;

signals:
    // The file opened (the command line's, a chosen, dropped or recent one) was read: its form, with
    // or without errors in the list, or its text. Not after a file that could not be read.
    void fileOpened(const QString& path);
    void formLoaded();
    void pageChanged();
    void componentClicked(classlib::TComponent* component);
};

} // namespace viewer

class QToolButton;

namespace viewer {

// A button of the header row, as the tools make theirs.
QToolButton* HeaderButton(QWidget* parent, const QString& name, const QString& text, const QString& hint);
// The widget watched when it is one of window's: the events a tool takes are the window's own.
QWidget* WidgetOfWindow(QObject* watched, const QMainWindow& window);

} // namespace viewer
