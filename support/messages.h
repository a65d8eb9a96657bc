#pragma once
// The one way the programs tell the user something: a modal message box with an OK button.

#include <QString>

namespace support {

void ShowMessage(const QString& text);

} // namespace support
