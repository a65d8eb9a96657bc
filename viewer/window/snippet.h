#pragma once
// Registration code for the classes the viewer could not create, ready to paste into a plug-in.

#include <QString>
#include <QStringList>

namespace viewer {

// One line per entry, each ending in CR LF:
//   "  RegisterClass (TFooEdit); slClasses.add ('TFooEdit');"
// A first entry that is an error line (it contains "Fehler") is left out.
QString RegistrationSnippet(const QStringList& missing);

} // namespace viewer
