#pragma once
// The plug-in libraries of a program: found once at start in the program's folder, kept loaded in
// load order, unloaded at program end.

#include "classlib/stringlist.h"
#include "plugins/sdk/loupeplugin.h"

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace plugins {

using loupeplugin::DEFGetControlClassSupportList;
using loupeplugin::DEFGetWinControlFromClass;

// One loaded library. An export it lacks stays null; without the class-list export it has no
// slExportedClasses and is never asked for a class.
struct TDFMPlugin {
    DEFGetWinControlFromClass GetWinControlFromClass = nullptr;
    DEFGetControlClassSupportList GetControlClassSupportList = nullptr;
    std::unique_ptr<classlib::TStringList> slExportedClasses;
    QString ModuleName; // file name without folder
    std::unique_ptr<QLibrary> DLLHandle;
};

// How a crash inside a plug-in reaches the user and the next start; a program sets it before it
// loads its plug-ins. Without it, a crash is named on standard error only and not remembered.
struct TCrashHandling {
    QString program; // the program's name, which begins its messages
    // The stamp remembered for a library that ended the program (empty: none), and remembering one
    // (an empty stamp forgets it).
    std::function<QString(const QString& moduleName)> remembered;
    std::function<void(const QString& moduleName, const QString& stamp)> remember;
    // Shows the message to the user (a message box where there is a window), before the program ends.
    std::function<void(const QString& message)> show;
};
void SetCrashHandling(TCrashHandling handling);

// Runs call, a call into plugin's code, under a guard: when it crashes (a fatal signal inside it),
// the library and what it was doing ("making a control of class TFoo") are named on standard error
// and through the handling's show, the library is remembered so that the next start skips it until
// its file changes, and the program ends by that signal. Exceptions pass through.
void CallPlugIn(const TDFMPlugin& plugin, const QString& doing, const std::function<void()>& call);

// What a library file is now (size, time of its last change, inode): a remembered stamp that
// differs is a changed file.
QString FileStamp(const QString& path);

class TPlugInList {
public:
    TPlugInList() = default;
    ~TPlugInList() { Unload(); }
    TPlugInList(const TPlugInList&) = delete;
    TPlugInList& operator=(const TPlugInList&) = delete;

    // Loads every file of folder (no subfolders) whose name is prefix + anything + the platform's
    // library suffix, letter case ignored, in name order, and asks each for its classes. Each is
    // first tried in a child process (loaded, its classes listed): one that ends the child, or does
    // not answer in time, is not loaded here; nor is one that ended the program in an earlier run
    // and has not changed since. A file that does not load is dropped; a library that lacks an
    // export or fails to list its classes (its export raises an error or returns nothing) is kept
    // but never asked for a class. Either way Skipped() names it, with the reason.
    void Load(const QString& folder, const QString& prefix);
    // Unloads the libraries; objects they made must be gone by then.
    void Unload();

    const std::vector<std::unique_ptr<TDFMPlugin>>& Records() const { return records_; }
    // One line per matching file that supplies nothing, in load order: its file name and why.
    //   "VCLJunk.so: plug-in skipped: it cannot be loaded (file too short)"
    const QStringList& Skipped() const { return skipped_; }
    // The first record whose class list holds className, without regard to case, and that can
    // supply a control (a library without GetWinControlFromClass supplies nothing); null when none.
    const TDFMPlugin* ForClass(const QString& className) const;

private:
    // Fills record's slExportedClasses from its class-list export; the reason when that fails.
    static QString ReadClasses(TDFMPlugin& record);
    void Skip(const QString& name, const QString& reason);

    std::vector<std::unique_ptr<TDFMPlugin>> records_;
    QStringList skipped_;
};

// Whether a file name matches prefix + "*" + the library suffix, letter case ignored.
bool MatchesPlugInMask(const QString& fileName, const QString& prefix);
// The text of a class list: a byte-order mark selects UTF-8 or UTF-16, else the bytes are ANSI.
// Lines end at CR LF, CR or LF and are taken as they stand.
QStringList ReadClassList(const QByteArray& bytes);

// The program's plug-ins, loaded by its start-up code.
TPlugInList& ProgramPlugIns();

} // namespace plugins
