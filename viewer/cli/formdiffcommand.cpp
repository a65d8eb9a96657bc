/*
 * Compares two versions of a form and prints their differences, and lists the recent commits of a
 * file. RunFormDiff reads both sides through ReadComparedVersion, which takes a form file straight
 * from disk or has GitShow fetch its bytes from git, then passes the two texts to the engine's
 * diff. Both git callers first ask GitFolder for a folder to run in and a path relative to it. A
 * failing git raises an error when a version is read, but leaves just an empty list when commits
 * are listed.
 */
#include "viewer/cli/formdiffcommand.h"

#include "classlib/errors.h"
#include "classlib/limits.h"
#include "engine/errorlines.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// GitShow allows this long for each wait for output, RecentRevisions for the whole run of git.
constexpr int kGitSeconds = 60;

[[noreturn]] void Fail(const QString& message) {
    throw classlib::EFOpenError(message);
}

// The folder git runs in for path, and path from there. The folder may be gone in the work tree
// (a file removed since): the nearest one that is there.
QString GitFolder(const QString& path, QString& relative) {
    // With /r/a/b gone, /r/a/b/Unit1.dfm gives the folder /r/a and the relative path b/Unit1.dfm,
    // so git can still find the removed file.
    const QFileInfo info(path);
    QDir folder(info.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    relative = folder.relativeFilePath(info.absoluteFilePath());
    return folder.absolutePath();
}

// The bytes of path as revision has it, from the repository path lies in.
QByteArray GitShow(const QString& revision, const QString& path) {
    QString relative;
    const QString folder = GitFolder(path, relative);
    QProcess git;
    // --no-textconv keeps a configured text conversion from changing the bytes.
    git.setProgram(u"git"_s);
    // "./": the path from the folder git runs in, not from the repository's top.
    git.setArguments({u"-C"_s, folder, u"show"_s, u"--no-textconv"_s, revision + u":./"_s + relative});
    git.start(QIODevice::ReadOnly);
    if (!git.waitForStarted())
        Fail(u"Cannot read \""_s + revision + u':' + path + u"\": git cannot be started: "_s +
             git.errorString());
    QByteArray bytes;
    while (git.state() != QProcess::NotRunning) {
        // The wait also returns false when git ends, so the state is asked again: only a git still
        // running has timed out. Each arrival of output starts the wait afresh, so a slow but
        // steady git is not killed.
        if (!git.waitForReadyRead(kGitSeconds * 1000) && git.state() != QProcess::NotRunning) {
            git.kill();
            git.waitForFinished();
            Fail(u"Cannot read \""_s + revision + u':' + path + u"\": git gave nothing for "_s +
                 QString::number(kGitSeconds) + u" seconds"_s);
        }
        bytes += git.readAllStandardOutput();
        // Checked while the output arrives, so that an oversized version is stopped early instead
        // of being collected in full.
        if (bytes.size() > classlib::kMaxFormBytes) {
            git.kill();
            git.waitForFinished();
            Fail(u"Cannot read \""_s + revision + u':' + path + u"\". It is larger than "_s +
                 QString::number(classlib::kMaxFormMegabytes) + u" MB, the limit for a form file"_s);
        }
    }
    // Output that came together with git's end is still unread when the loop stops.
    bytes += git.readAllStandardOutput();
    if (git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(git.readAllStandardError()).trimmed();
        Fail(u"Cannot read \""_s + revision + u':' + path + u"\": "_s +
             (why.isEmpty() ? u"git failed"_s : why));
    }
    return bytes;
}

} // namespace

std::vector<FileRevision> RecentRevisions(const QString& file, int count) {
    QString relative;
    const QString folder = GitFolder(file, relative);
    QProcess git;
    // The "--" makes git take relative as a path even when the file no longer exists in the work
    // tree. If git cannot start, waitForFinished below returns false.
    git.start(u"git"_s,
              {u"-C"_s, folder, u"log"_s, u"-n"_s, QString::number(count), u"--format=%h%x09%ad%x09%s"_s,
               u"--date=short"_s, u"--"_s, relative},
              QIODevice::ReadOnly);
    std::vector<FileRevision> revisions;
    if (!git.waitForFinished(kGitSeconds * 1000) || git.exitStatus() != QProcess::NormalExit ||
        git.exitCode() != 0)
        return revisions;
    for (const QString& line :
         QString::fromUtf8(git.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        // The subject is the rest of the line and may hold tabs itself, so the fields from the
        // third on are joined again.
        if (fields.size() >= 3)
            revisions.push_back({fields[0], fields[1], fields.mid(2).join(u'\t')});
    }
    return revisions;
}

ComparedVersion ReadComparedVersion(const QString& arg, const engine::Dialect& dialect, bool inherit) {
    ComparedVersion version;
    version.name = arg;
    version.file = arg;
    const qsizetype colon = arg.indexOf(u':');
    // An existing file wins over the REV:path reading, and both parts must be non-empty.
    // "HEAD~1:Forms/Unit1.dfm" has its first colon at 6, giving the revision "HEAD~1" and the file
    // "Forms/Unit1.dfm"; "HEAD:" is taken as a file name.
    if (!QFileInfo::exists(arg) && colon > 0 && colon + 1 < arg.size()) {
        version.fromGit = true;
        version.file = arg.mid(colon + 1);
        version.bytes = GitShow(arg.left(colon), version.file);
        version.text = engine::ReadComparedForm(dialect, version.file, inherit, &version.bytes);
        return version;
    }
    version.text = engine::ReadComparedForm(dialect, version.file, inherit);
    return version;
}

void PrintFormDiff(const engine::FormDiff& diff, const QString& oldName, const QString& newName,
                   QTextStream& out) {
    if (diff.Equal())
        return;
    out << "--- " << oldName << "\n+++ " << newName << '\n';
    for (const QString& line : engine::FormatFormDiff(diff))
        out << line << '\n';
}

int RunFormDiff(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& out,
                QTextStream& err) {
    // Names the side being read, so that the catch block can tell which one failed.
    QString reading = commandLine.files.value(0);
    try {
        const ComparedVersion before = ReadComparedVersion(reading, dialect, commandLine.inherit);
        reading = commandLine.files.value(1);
        const ComparedVersion after = ReadComparedVersion(reading, dialect, commandLine.inherit);
        const engine::FormDiff diff = engine::DiffFormTexts(before.text, after.text);
        PrintFormDiff(diff, before.name, after.name, out);
        return diff.Equal() ? 0 : 1;
    } catch (const classlib::Exception&) {
        // Flushed first, so that output already written comes before the error message.
        out.flush();
        err << dialect.programName << ": " << reading << ": "
            << engine::ExceptionText(std::current_exception()) << '\n';
        return 2;
    }
}

} // namespace viewer
