#pragma once
// Registration code for the classes the viewer could not create, ready to paste into a plug-in.

#include "engine/sourceunit.h"

#include <QString>
#include <QStringList>

namespace viewer {

// One line per entry, each ending in CR LF:
//   "  RegisterClass (TFooEdit); slClasses.add ('TFooEdit');"
// A first entry that is an error line (it contains "Fehler") is left out. For a form whose unit is
// C++ the lines are C++Builder's:
//   "  RegisterClass(__classid(TFooEdit)); slClasses->Add("TFooEdit");"
QString RegistrationSnippet(const QStringList& missing,
                            engine::UnitLanguage language = engine::UnitLanguage::Pascal);

} // namespace viewer
