#pragma once
// The one way the programs tell the user something: a modal message box with an OK button.

#include <QString>

namespace support {

void ShowMessage(const QString& text);

// Tells the user that the settings file at path cannot be written (WriteFailureMessage), once per
// run and file: the viewer stores its placement on close and again on destruction, and says it once.
void ReportWriteFailure(const QString& path);

} // namespace support
