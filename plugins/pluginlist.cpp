/*
 * Finds plug-in libraries by file name, tries each in a child process, loads the survivors and
 * answers which one supplies a given class. Load fills two lists: records for loaded libraries and
 * skip lines for files that supply nothing; ForClass then searches the records until Unload clears
 * both. Calls into plug-in code go through CallPlugIn, which turns a crash into a message, a
 * remembered file stamp and the end of the process. That path reads the process-wide crash
 * handling, so SetCrashHandling has to run before Load for earlier crashes to be recognised.
 */
#include "plugins/pluginlist.h"

#include "classlib/textencoding.h"
#include "plugins/crashguard.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace plugins {

namespace {

#ifdef Q_OS_WIN
constexpr QLatin1StringView kLibrarySuffix(".dll");
#else
constexpr QLatin1StringView kLibrarySuffix(".so");
#endif

using namespace Qt::Literals::StringLiterals;

// Which of the two exports a loaded library lacks, as the reason it supplies nothing; empty when
// it has both.
QString MissingExports(const TDFMPlugin& record) {
    if (!record.GetControlClassSupportList && !record.GetWinControlFromClass)
        return u"it exports neither GetControlClassSupportList nor GetWinControlFromClass"_s;
    if (!record.GetControlClassSupportList)
        return u"it does not export GetControlClassSupportList"_s;
    if (!record.GetWinControlFromClass)
        return u"it does not export GetWinControlFromClass"_s;
    return {};
}

// The loader's reason without the paths around it:
//   "Cannot load library /opt/x/VCLJunk.so: (/opt/x/VCLJunk.so: file too short)" -> "file too short"
QString LoadFailure(const QString& error, const QString& fileName) {
    const QString marker = fileName + u": "_s;
    // The file name occurs twice in such a message, and only the last occurrence stands directly
    // before the reason, hence the search from the end.
    const qsizetype at = error.lastIndexOf(marker);
    if (at < 0)
        return error;
    QString reason = error.mid(at + marker.size());
    // The cut leaves "file too short)", whose bracket was opened before the marker. A reason with
    // an opening bracket of its own is left untouched.
    if (reason.endsWith(u')') && !reason.contains(u'('))
        reason.chop(1);
    return reason;
}

QString DecodeClassList(const QByteArray& bytes) {
    switch (classlib::DetectTextEncoding(bytes, false)) {
    case classlib::TextEncoding::Utf8Bom:
    case classlib::TextEncoding::Utf16LE:
    case classlib::TextEncoding::Utf16BE:
        return classlib::DecodeText(bytes);
    // Bytes without a byte-order mark are read as ANSI even when they would pass as UTF-8, because
    // ANSI is what the plug-in interface uses for its text.
    case classlib::TextEncoding::Utf8:
    case classlib::TextEncoding::Ansi:
        break;
    }
    return classlib::DecodeAnsi(bytes);
}

// Built on first use, so it can be reached at any time; until SetCrashHandling fills it, its
// functions are empty and must be tested before a call.
TCrashHandling& Handling() {
    static TCrashHandling handling;
    return handling;
}

// Ends the program after a crash inside plugin: named on standard error and to the user, remembered
// for the next start, then the signal's own end (a core file where the system keeps them).
[[noreturn]] void EndAfterCrash(const TDFMPlugin& plugin, const QString& doing, int signal,
                                const QString& signalText) {
    const TCrashHandling& handling = Handling();
    const QString message = (handling.program.isEmpty() ? QString() : handling.program + u": "_s) +
                            u"the plug-in "_s + plugin.ModuleName + u" crashed while "_s + doing + u" ("_s +
                            signalText + u"); the program ends. The next start skips "_s + plugin.ModuleName +
                            u" until its file changes."_s;
    // Standard error comes first and is flushed, so the message is out even if one of the handlers
    // below fails in the damaged process.
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    // Remembered before show, which may wait for the user: a process killed while the message is
    // up has still recorded the library.
    if (handling.remember && plugin.DLLHandle)
        handling.remember(plugin.ModuleName, FileStamp(plugin.DLLHandle->fileName()));
    if (handling.show)
        handling.show(message);
    // The default action has to be restored first, or raise could enter a handler again. If raise
    // returns, for example because the signal is blocked, _exit ends the process without running
    // destructors, with the shell's usual code: signal 11 gives 139.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace

void SetCrashHandling(TCrashHandling handling) {
    Handling() = std::move(handling);
}

void CallPlugIn(const TDFMPlugin& plugin, const QString& doing, const std::function<void()>& call) {
    RunGuarded(call, [&](int signal, const QString& signalText) {
        EndAfterCrash(plugin, doing, signal, signalText);
    });
}

QString FileStamp(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    // The metadata change time catches a file replaced by one of equal size whose modification
    // time was preserved. A missing file gives an empty stamp, which remember takes as forgetting.
    return u"%1:%2:%3"_s.arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch());
}

bool MatchesPlugInMask(const QString& fileName, const QString& prefix) {
    // The length test keeps prefix and suffix from sharing characters. With "VCL" and ".so" the
    // shortest match is "VCL.so", six characters with nothing between.
    return fileName.size() >= prefix.size() + kLibrarySuffix.size() &&
           fileName.startsWith(prefix, Qt::CaseInsensitive) &&
           fileName.endsWith(kLibrarySuffix, Qt::CaseInsensitive);
}

QStringList ReadClassList(const QByteArray& bytes) {
    const QString text = DecodeClassList(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one line end. In "A\r\nB" the CR at 1 closes "A", the LF is stepped over
        // and start becomes 3; without this an empty line would follow each name.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Takes a last line without a line end; text that ends in one adds no empty line here.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// Adds to records_ and skipped_ without clearing them, so a repeated call without Unload would
// list libraries twice.
void TPlugInList::Load(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // Every library is tried in its child at once; then each is loaded in turn, in the order of
    // their names, once its child came through.
    struct Candidate {
        QString name, path;
        bool endedEarlierRun = false;
        TProbe probe;
    };
    std::vector<Candidate> candidates;
    for (const QString& name : names) {
        if (!MatchesPlugInMask(name, prefix))
            continue;
        Candidate candidate{name, dir.absoluteFilePath(name), false, {}};
        const TCrashHandling& handling = Handling();
        if (const QString stamp = handling.remembered ? handling.remembered(name) : QString();
            !stamp.isEmpty()) {
            // An equal stamp means the same file that crashed, so it gets no child process. Its
            // skip line is written in the second loop, which keeps Skipped() in name order.
            candidate.endedEarlierRun = stamp == FileStamp(candidate.path);
            if (!candidate.endedEarlierRun)
                handling.remember(name, QString()); // a new file: tried anew
        }
        if (!candidate.endedEarlierRun)
            candidate.probe = StartProbe(candidate.path);
        candidates.push_back(std::move(candidate));
    }
    // Starting all probes before waiting for the first lets the children work side by side.
    for (const Candidate& candidate : candidates) {
        const QString& name = candidate.name;
        const QString& path = candidate.path;
        if (candidate.endedEarlierRun) {
            Skip(name, u"it ended the program in an earlier run; it is tried again once its file changes"_s);
            continue;
        }
        if (const QString failure = FinishProbe(candidate.probe); !failure.isEmpty()) {
            Skip(name, failure);
            continue;
        }
        auto record = std::make_unique<TDFMPlugin>();
        record->ModuleName = name;
        record->DLLHandle = std::make_unique<QLibrary>(path);
        if (!record->DLLHandle->load()) {
            Skip(name,
                 u"it cannot be loaded ("_s + LoadFailure(record->DLLHandle->errorString(), name) + u')');
            continue;
        }
        record->GetWinControlFromClass =
            reinterpret_cast<DEFGetWinControlFromClass>(record->DLLHandle->resolve("GetWinControlFromClass"));
        record->GetControlClassSupportList = reinterpret_cast<DEFGetControlClassSupportList>(
            record->DLLHandle->resolve("GetControlClassSupportList"));
        // One library can earn two reasons, such as a missing GetWinControlFromClass and a failed
        // class list; they are joined into a single line, and the record is kept regardless.
        QStringList reasons;
        if (const QString missing = MissingExports(*record); !missing.isEmpty())
            reasons.append(missing);
        if (record->GetControlClassSupportList)
            if (const QString failure = ReadClasses(*record); !failure.isEmpty())
                reasons.append(failure);
        if (!reasons.isEmpty())
            Skip(name, reasons.join(u"; "_s));
        records_.push_back(std::move(record));
    }
}

QString TPlugInList::ReadClasses(TDFMPlugin& record) {
    // The plug-in's code runs here: whatever it raises stays on this side, and the library is
    // treated as one that lists no class.
    try {
        std::unique_ptr<classlib::TMemoryStream> stream;
        CallPlugIn(record, u"listing its classes"_s,
                   [&] { stream.reset(record.GetControlClassSupportList()); });
        if (!stream)
            return u"GetControlClassSupportList returned no class list"_s;
        // The plug-in may have left the position at the end after writing, and reading from there
        // would yield nothing.
        stream->SetPosition(0);
        auto classes = std::make_unique<classlib::TStringList>();
        for (const QString& line : ReadClassList(stream->ReadAll()))
            classes->Add(line);
        // Assigned only once complete, so a failure leaves the list null, which ForClass passes
        // over. An empty stream is no failure: it gives a list without names.
        record.slExportedClasses = std::move(classes);
        return {};
    } catch (const std::exception& e) {
        return u"GetControlClassSupportList failed: "_s + QString::fromUtf8(e.what());
    } catch (...) {
        return u"GetControlClassSupportList failed with an unknown error"_s;
    }
}

void TPlugInList::Skip(const QString& name, const QString& reason) {
    skipped_.append(name + u": plug-in skipped: "_s + reason);
}

void TPlugInList::Unload() {
    for (auto& record : records_) {
        if (record->DLLHandle)
            record->DLLHandle->unload();
        record->slExportedClasses.reset();
    }
    // The records hold function pointers into the libraries just unloaded, so they must not
    // outlive this call. Pointers obtained from ForClass end here too.
    records_.clear();
    skipped_.clear();
}

// When two libraries list the same class, the one loaded first wins, so file names decide
// precedence.
const TDFMPlugin* TPlugInList::ForClass(const QString& className) const {
    for (const auto& record : records_)
        if (record->GetWinControlFromClass && record->slExportedClasses &&
            record->slExportedClasses->IndexOf(className) >= 0)
            return record.get();
    return nullptr;
}

TPlugInList& ProgramPlugIns() {
    static TPlugInList list;
    return list;
}

} // namespace plugins
