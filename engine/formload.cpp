// The load as the viewer performs it: the form from its file, placed where the viewer shows it,
// its placeholders offered to the plug-ins, and every error of the way as a "Fehler: " line.
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "engine/formcreation.h"
#include "engine/formtext.h"
#include "engine/inheritance.h"
#include "engine/project.h"
#include "engine/sourceunit.h"

#include <QDir>
#include <QFileInfo>

namespace engine {

using namespace Qt::Literals::StringLiterals;

bool IsNoteLine(const QString& entry) {
    return IsErrorLine(entry) || IsUnresolvedPartLine(entry) || IsOpenReferenceLine(entry) ||
           IsProjectLine(entry) || IsUndrawnPartLine(entry);
}

FormLoad TDFMView::LoadForm(const QString& Filename, bool RunTimeView, const PlaceForm& place) {
    FormLoad load;
    TakeFilesRead();
    try {
        load.created = GetDynaForm(Filename, RunTimeView);
    } catch (...) {
        load.failure = ExceptionText(std::current_exception());
    }
    if (load.created && FormDyna) {
        if (place)
            place(FormDyna);
        try {
            SetMissingClasses(FormDyna, RunTimeView);
        } catch (...) { // the placeholders not reached stay placeholders
            Lists.slMissing.Add(ErrorLine(ExceptionText(std::current_exception())));
        }
    }
    if (ReportSkippedPlugIns && Lists.PlugIns) {
        for (const QString& skipped : Lists.PlugIns->Skipped())
            Lists.slMissing.Add(ErrorLine(skipped));
        ReportSkippedPlugIns = false;
    }
    for (int i = 0; i < Lists.slMissing.Count(); ++i)
        if (!IsProjectLine(Lists.slMissing[i])) // the project is load.project
            (IsErrorLine(Lists.slMissing[i])            ? load.errors
             : IsUnresolvedPartLine(Lists.slMissing[i]) ? load.unresolved
             : IsOpenReferenceLine(Lists.slMissing[i])  ? load.openReferences
             : IsUndrawnPartLine(Lists.slMissing[i])    ? load.undrawn
                                                        : load.missing)
                .append(Lists.slMissing[i]);
    load.project = Lists.ProjectTitle;
    load.projectFile = Lists.ProjectFile;
    load.inheritedPlaceholders = Lists.PlaceholderParts;
    for (const QString& item : SkippedItems)
        if (load.errors.contains(item, Qt::CaseInsensitive))
            load.skipped.append(item);
    for (const QString& damaged : Lists.StreamDamage)
        if (const QString line = ErrorLine(damaged); load.errors.contains(line, Qt::CaseInsensitive))
            load.damage.append(line);
    for (int i = 0; i < Lists.slFoundClasses.Count(); ++i)
        if (!load.supplied.contains(Lists.slFoundClasses[i], Qt::CaseInsensitive))
            load.supplied.append(Lists.slFoundClasses[i]);
    load.filesRead = TakeFilesRead();
    // The unit beside each form file read (Pascal or C++), the projects of its folder and the
    // project the form was read in belong to it as the viewer shows them, read now or not.
    if (!load.projectFile.isEmpty() && !load.filesRead.contains(load.projectFile))
        load.filesRead.append(load.projectFile);
    for (const QString& file : QStringList(load.filesRead)) {
        const SourceUnit unit = UnitOfForm(file);
        QStringList own{unit.source, unit.header};
        own += ProjectFilesAround(QFileInfo(file).absolutePath(), 0);
        for (const QString& path : own)
            if (!path.isEmpty() && QFileInfo::exists(path) && !load.filesRead.contains(path))
                load.filesRead.append(path);
    }
    return load;
}

} // namespace engine
