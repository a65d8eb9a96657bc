#pragma once
// The plug-in libraries of a program: found once at start in the program's folder, kept loaded in
// load order, unloaded at program end.

#include "classlib/stringlist.h"
#include "plugins/sdk/loupeplugin.h"

#include <QLibrary>
#include <QString>
#include <QStringList>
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

class TPlugInList {
public:
    TPlugInList() = default;
    ~TPlugInList() { Unload(); }
    TPlugInList(const TPlugInList&) = delete;
    TPlugInList& operator=(const TPlugInList&) = delete;

    // Loads every file of folder (no subfolders) whose name is prefix + anything + the platform's
    // library suffix, letter case ignored, in name order, and asks each for its classes. A file that
    // does not load is dropped; a library that lacks an export or fails to list its classes (its
    // export raises an error or returns nothing) is kept but never asked for a class. Either way
    // Skipped() names it, with the reason.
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
