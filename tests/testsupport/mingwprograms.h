#pragma once
// Programs and resource files that carry forms, built by a real toolchain: Debian's MinGW-w64
// (windres and gcc) links a 32-bit and a 64-bit program whose RCDATA resources hold form streams as
// Delphi links them (bare "TPF0" streams named after their classes), and windres writes the same
// resources as a .res file.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace testsupport {

// The first tool of the toolchain that is not installed; empty when all are.
QString MissingMinGwTool();

struct FormResourceSource {
    QString name;    // the resource name, "TFORMMAIN"
    QByteArray data; // its bytes
};

struct BuiltPrograms {
    QString exe32, exe64, res; // empty when the toolchain failed
};

// The bare stream of a form file, text or binary, as a program holds it.
QByteArray BareFormStream(const QString& textFormFile);

// Builds the programs and the .res file inside folder.
BuiltPrograms BuildPrograms(const QString& folder, const std::vector<FormResourceSource>& resources);

} // namespace testsupport
