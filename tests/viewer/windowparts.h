/*
 * Looks up a viewer window's controls once and returns them as typed pointers, so that a test can
 * write Ui(window).bnPas. The Ui overloads take a reference, a raw pointer or a unique_ptr and
 * build a new WindowParts per call, whose constructor runs WindowPart for its members. The
 * pointers belong to the window and must not be used after it is destroyed.
 */
#pragma once
// The viewer window's controls as a test that drives it reaches them: by their object names, the
// fixed ones and those the program's traits give (the FMX window's "bnRT", "lbFMXFileName", ...).
// A control the window lacks fails the test.

#include "viewer/window/eventsmenu.h"
#include "viewer/window/viewerwindow.h"
#include "viewer/window/windowtraits.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// findChild matches type and object name together and searches the whole tree below window, so a
// control of the right name but another class counts as lacking too.
template <typename T> T* WindowPart(const QObject& window, QStringView name) {
    T* part = window.findChild<T*>(name.toString());
    // ADD_FAILURE records the failure without leaving the function: the caller still gets null and
    // must not dereference it.
    if (!part)
        ADD_FAILURE() << "the window has no " << name.toString().toStdString();
    return part;
}

// The lookups all run on construction, so one lacking control fails a test that wanted another.
struct WindowParts {
    explicit WindowParts(const viewer::TViewerWindow& w)
        : pnFileName(WindowPart<QLabel>(w, w.Traits().headerName)),
          bnPas(WindowPart<QToolButton>(w, u"bnPas")),
          bnForm(WindowPart<QToolButton>(w, w.Traits().formButtonName)),
          bnHeader(WindowPart<QToolButton>(w, u"bnHeader")), pnDFMInfo(WindowPart<QWidget>(w, u"pnDFMInfo")),
          dtButton(WindowPart<QToolButton>(w, w.Traits().designtimeButtonName)),
          rtButton(WindowPart<QToolButton>(w, w.Traits().runtimeButtonName)),
          bnInherit(WindowPart<QToolButton>(w, u"bnInherit")),
          pnDFMBack(WindowPart<QScrollArea>(w, w.Traits().formAreaName)),
          PopEvents(WindowPart<viewer::TEventsMenu>(w, u"PopEvents")),
          Timer1(WindowPart<QTimer>(w, u"Timer1")), TimNewWin(WindowPart<QTimer>(w, u"TimNewWin")),
          Panel2(WindowPart<QLabel>(w, u"Panel2")), Label1(WindowPart<QLabel>(w, u"Label1")),
          lbMissing(WindowPart<QListWidget>(w, u"lbMissing")),
          bnLoadAnyway(WindowPart<QToolButton>(w, u"bnLoadAnyway")),
          PopupMissing(WindowPart<QMenu>(w, u"PopupMissing")), cbProcs(WindowPart<QComboBox>(w, u"cbProcs")),
          AdvMemo1(WindowPart<QsciScintilla>(w, u"AdvMemo1")) {}

    QLabel* pnFileName;
    QToolButton* bnPas;
    QToolButton* bnForm;
    QToolButton* bnHeader;
    QWidget* pnDFMInfo;
    QToolButton* dtButton;
    QToolButton* rtButton;
    QToolButton* bnInherit;
    QScrollArea* pnDFMBack;
    viewer::TEventsMenu* PopEvents;
    QTimer* Timer1;
    QTimer* TimNewWin;
    QLabel* Panel2;
    QLabel* Label1;
    QListWidget* lbMissing;
    QToolButton* bnLoadAnyway;
    QMenu* PopupMissing;
    QComboBox* cbProcs;
    QsciScintilla* AdvMemo1;
};

inline WindowParts Ui(const viewer::TViewerWindow& window) {
    return WindowParts(window);
}
inline WindowParts Ui(const viewer::TViewerWindow* window) {
    return WindowParts(*window);
}
// Takes a pointer to a class derived from TViewerWindow as well; it must not be empty.
template <typename Window> WindowParts Ui(const std::unique_ptr<Window>& window) {
    return WindowParts(*window);
}

} // namespace testsupport
