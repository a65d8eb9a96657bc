/*
 * Prepares form streams and links them into small Windows programs. BareFormStream cuts a form
 * file down to its stream; BuildPrograms writes the given bytes beside a generated resource script
 * and a trivial C source, then runs the cross tools on them in the same folder. Every step reports
 * plain success or failure, and the first failure ends the build with empty paths. A missing tool
 * looks like any other failed build, so ask MissingMinGwTool first.
 */
#include "tests/testsupport/mingwprograms.h"

#include "classlib/streaming/formstream.h"
#include "classlib/streaming/resourceheader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

namespace {

using namespace Qt::Literals::StringLiterals;

const QStringList kTools = {u"i686-w64-mingw32-windres"_s, u"i686-w64-mingw32-gcc"_s,
                            u"x86_64-w64-mingw32-windres"_s, u"x86_64-w64-mingw32-gcc"_s};

// A tool that cannot be started, runs longer than 60 seconds, crashes or returns anything but 0
// counts as failed.
bool Run(const QString& program, const QStringList& args, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, args);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

QString MissingMinGwTool() {
    for (const QString& tool : kTools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return {};
}

QByteArray BareFormStream(const QString& textFormFile) {
    QFile file(textFormFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const std::string_view view(bytes.constData(), size_t(bytes.size()));
    if (view.substr(0, 4) == "TPF0")
        return bytes; // bare already
    // A text form is compiled first, so both kinds reach the cut below with a resource header in
    // front.
    const std::string binary =
        classlib::IsBinaryForm(view) ? std::string(view) : classlib::TextFileToResourceForm(view);
    const auto header = classlib::streaming::ReadResHeader(binary);
    return QByteArray::fromStdString(binary.substr(size_t(header.headerSize)));
}

BuiltPrograms BuildPrograms(const QString& folder, const std::vector<FormResourceSource>& resources) {
    const QDir dir(folder);
    QByteArray rc;
    for (size_t i = 0; i < resources.size(); ++i) {
        // Data files are named by position, so a resource name need not be a valid file name: the
        // first resource gives TFORMMAIN RCDATA "resource0.bin".
        const QString data = u"resource%1.bin"_s.arg(i);
        if (!Write(dir.filePath(data), resources[i].data))
            return {};
        rc += resources[i].name.toLatin1() + " RCDATA \"" + data.toLatin1() + "\"\n";
    }
    if (!Write(dir.filePath(u"app.rc"_s), rc) ||
        !Write(dir.filePath(u"app.c"_s), "int main(void) { return 0; }\n"))
        return {};
    for (const auto& [prefix, bits] :
         {std::pair{u"i686-w64-mingw32-"_s, u"32"_s}, std::pair{u"x86_64-w64-mingw32-"_s, u"64"_s}}) {
        // The object must fit the linker's target, so the script is compiled once for each prefix.
        const QString object = u"app"_s + bits + u".o"_s;
        if (!Run(prefix + u"windres"_s, {u"app.rc"_s, u"-O"_s, u"coff"_s, u"-o"_s, object}, folder) ||
            !Run(prefix + u"gcc"_s, {u"app.c"_s, object, u"-o"_s, u"app"_s + bits + u".exe"_s}, folder))
            return {};
    }
    if (!Run(u"x86_64-w64-mingw32-windres"_s, {u"app.rc"_s, u"-O"_s, u"res"_s, u"-o"_s, u"app.res"_s},
             folder))
        return {};
    return {dir.filePath(u"app32.exe"_s), dir.filePath(u"app64.exe"_s), dir.filePath(u"app.res"_s)};
}

} // namespace testsupport
