/*
 * Reads the forms that a compiled program carries in its resources and addresses one of them as
 * "program:form". ProgramFormOfClass and ProgramFormPaths build such addresses, and ProgramFormOf
 * takes them apart again for ReadProgramFormStream. No state is kept: a call that needs the
 * resources opens and parses the program anew. Most queries turn a classlib::Exception into false
 * or an empty result, whereas ReadProgramFormStream and ProgramFormList let it pass to the caller.
 */
#include "engine/programforms.h"

#include "classlib/errors.h"
#include "classlib/streaming/formfile.h"
#include "classlib/streaming/programresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;
using classlib::streaming::Framework;

std::string NativeName(const QString& path) {
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

classlib::streaming::ProgramResources Resources(const classlib::FormFile& file) {
    return classlib::streaming::ReadProgramResources(file.Bytes());
}

struct FrameworkRow {
    Framework framework;
    QLatin1StringView name;    // as the message says it
    QLatin1StringView program; // the program that shows it
};

constexpr FrameworkRow kFrameworks[] = {
    {Framework::Vcl, "VCL"_L1, "vclloupe"_L1},
    {Framework::FireMonkey, "FireMonkey"_L1, "fmxloupe"_L1},
};

} // namespace

bool IsProgramFile(const QString& path) {
    // A directory or a missing path answers false here, before an attempt to open it.
    if (!QFileInfo(path).isFile())
        return false;
    try {
        const classlib::FormFile file(NativeName(path));
        return classlib::streaming::ContainerOf(file.Bytes()) != classlib::streaming::ResourceContainer::None;
    } catch (const classlib::Exception&) {
        return false;
    }
}

std::optional<ProgramForm> ProgramFormOf(const QString& path) {
    // The last colon divides the address, so a drive letter stays with the program:
    // "C:\a.exe:MainForm" gives "C:\a.exe" and "MainForm". A colon at either end leaves one half
    // empty, and a path that exists as a whole is a file, not an address.
    const qsizetype colon = path.lastIndexOf(u':');
    if (colon <= 0 || colon + 1 == path.size() || QFileInfo::exists(path))
        return std::nullopt;
    const QString program = path.left(colon);
    if (!IsProgramFile(program))
        return std::nullopt;
    return ProgramForm{program, path.mid(colon + 1)};
}

std::string ReadProgramFormStream(const ProgramForm& form) {
    const classlib::FormFile file(NativeName(form.program));
    const auto resources = Resources(file);
    const std::string wanted = form.form.toStdString();
    const classlib::streaming::FormResource* found = classlib::streaming::FindForm(resources, wanted);
    if (!found) {
        QStringList names;
        for (const auto& f : resources.forms)
            names.append(QString::fromStdString(f.name));
        // One arg call fills in all three texts, so a "%2" inside a path is not mistaken for a
        // place marker.
        throw classlib::EFOpenError(u"%1 holds no form %2 (%3)"_s.arg(
            QDir::toNativeSeparators(form.program), form.form,
            names.isEmpty() ? u"it holds no forms"_s : u"its forms: "_s + names.join(u", "_s)));
    }
    // The result is a string of its own, because file and its bytes are gone once the function
    // returns.
    return std::string(classlib::streaming::FormStream(file.Bytes(), *found));
}

QString ProgramFormOfClass(const QString& program, const QString& className) {
    try {
        const classlib::FormFile file(NativeName(program));
        const auto resources = Resources(file);
        // The address takes the name stored with the resource, not className as the caller spelled
        // it.
        if (const auto* form = classlib::streaming::FindForm(resources, className.toStdString()))
            return program + u':' + QString::fromStdString(form->name);
    } catch (const classlib::Exception&) {
    }
    return {};
}

QStringList ProgramFormPaths(const QString& program) {
    QStringList paths;
    try {
        const classlib::FormFile file(NativeName(program));
        for (const auto& form : Resources(file).forms)
            paths.append(program + u':' + QString::fromStdString(form.name));
    } catch (const classlib::Exception&) {
    }
    return paths;
}

QString OtherFrameworkMessage(const QString& path, QStringView program) {
    QString file = path;
    if (const auto member = ProgramFormOf(path))
        file = member->program;
    else if (!IsProgramFile(path))
        return {};
    Framework framework = Framework::Unknown;
    try {
        const classlib::FormFile bytes(NativeName(file));
        framework = Resources(bytes).framework;
    } catch (const classlib::Exception&) {
        return {}; // the command that reads it says what is wrong
    }
    // A framework without a row, such as Unknown, gives no message, nor does the caller's own. For
    // a VCL file, "fmxloupe" is referred to vclloupe, while "vclloupe" gets an empty text.
    for (const FrameworkRow& row : kFrameworks)
        if (row.framework == framework && row.program != program)
            return QCoreApplication::translate("engine", "%1 ist ein %2-Programm; %3 zeigt es")
                .arg(QDir::toNativeSeparators(file), row.name, row.program);
    return {};
}

QStringList ProgramFormList(const QString& program) {
    const classlib::FormFile file(NativeName(program));
    QStringList lines;
    // The width -20 pads the name on the right: nine characters get eleven blanks, and a longer
    // name is not cut.
    for (const auto& form : Resources(file).forms)
        lines.append(u"%1  %2: %3  %4 bytes"_s.arg(QString::fromStdString(form.name), -20)
                         .arg(QString::fromStdString(form.rootName), QString::fromStdString(form.rootClass))
                         .arg(form.size));
    return lines;
}

} // namespace engine
