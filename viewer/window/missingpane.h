#pragma once
// The missing panel at the bottom of the form page: a header with the info label (the last clicked
// object, or what a jump did not find), and the list of the classes the viewer could not create
// with the engine's error lines, and beside it the findings of the form check (--lint) for the shown
// form. Its context menu copies the classes as registration code.

#include "engine/lint.h"
#include "engine/sourceunit.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QMenu;
class QToolButton;

namespace viewer {

class TMissingPane : public QWidget {
    Q_OBJECT
public:
    explicit TMissingPane(QWidget* parent = nullptr);

    // Controls, named as their objectName.
    QLabel* Panel2;
    QLabel* Label1;
    QListWidget* lbMissing;
    // "MainForm.dfm, Zeile 24: A505 EditCustomer: ...", a double click shows the line; hidden when there are
    // none.
    QListWidget* lbFindings;
    // "Trotzdem laden", in the header after a form failed to be read; hidden otherwise.
    QToolButton* bnLoadAnyway;
    QMenu* PopupMissing;

    // After a form was shown: the list with its header when there are entries, else only the
    // header's info label.
    void ShowWithHeader(const QStringList& entries);
    // The panel shown with the list exactly when there are entries.
    void ShowList(const QStringList& entries);
    // Sets the info label, showing the header that holds it when the panel is hidden.
    void ShowInfo(const QString& text);
    void SetInfo(const QString& text);
    // The context menu's command: the listed classes as registration code on the clipboard.
    void FehlendeKlasseninZwischenablagekopieren1Click();
    // The language of the shown form's unit, which the registration code is written in.
    void SetUnitLanguage(engine::UnitLanguage language) { unitLanguage_ = language; }
    // The findings of the shown form; the panel shows them beside the missing classes.
    void ShowFindings(const std::vector<engine::LintFinding>& findings);

signals:
    // A finding was double-clicked: its file and line (1-based).
    void findingActivated(const QString& file, int line);

private:
    void Fill(const QStringList& entries);
    void UpdateHeader();
    engine::UnitLanguage unitLanguage_ = engine::UnitLanguage::Pascal;
};

} // namespace viewer
