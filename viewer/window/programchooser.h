#pragma once
// Opening a compiled program or resource file in the window: the user picks one of the forms it
// carries, which is then shown as a form file is ("App.exe:TFORMMAIN").

#include <QString>
#include <QStringView>

class QWidget;

namespace viewer {

struct ProgramChoice {
    QString form;    // "PROGRAM:NAME"; empty when nothing is to be shown
    QString message; // why not, when there is a reason to say (another class library, no forms)
};

// For a path that is a program or resource file, the form the user picks from its list; any other
// path comes back as it is.
ProgramChoice ChooseProgramForm(QWidget* parent, const QString& path, QStringView program);

} // namespace viewer
