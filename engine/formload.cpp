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

namespace {

// The kinds of notes the missing list holds besides class names, and the list of the load each
// goes to (none: the project, which the load keeps as its title and file).
const struct NoteKind {
    bool (*is)(const QString& entry);
    QStringList FormLoad::*list;
} kNoteKinds[] = {
    {IsProjectLine, nullptr},
    {IsErrorLine, &FormLoad::errors},
    {IsUnresolvedPartLine, &FormLoad::unresolved},
    {IsOpenReferenceLine, &FormLoad::openReferences},
    {IsUndrawnPartLine, &FormLoad::undrawn},
};

const NoteKind* NoteKindOf(const QString& entry) {
    for (const NoteKind& kind : kNoteKinds)
        if (kind.is(entry))
            return &kind;
    return nullptr;
}

} // namespace

bool IsNoteLine(const QString& entry) {
    return NoteKindOf(entry) != nullptr;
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
    for (int i = 0; i < Lists.slMissing.Count(); ++i) {
        const QString& entry = Lists.slMissing[i];
        if (const NoteKind* kind = NoteKindOf(entry); !kind)
            load.missing.append(entry);
        else if (kind->list)
            (load.*kind->list).append(entry);
    }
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
