// The load as the viewer performs it: the form from its file, placed where the viewer shows it,
// its placeholders offered to the plug-ins, and every error of the way as a "Fehler: " line.
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "engine/inheritance.h"

namespace engine {

FormLoad TDFMView::LoadForm(const QString& Filename, bool RunTimeView, const PlaceForm& place) {
    FormLoad load;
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
            slMissing.Add(ErrorLine(ExceptionText(std::current_exception())));
        }
    }
    if (ReportSkippedPlugIns && PlugIns) {
        for (const QString& skipped : PlugIns->Skipped())
            slMissing.Add(ErrorLine(skipped));
        ReportSkippedPlugIns = false;
    }
    for (int i = 0; i < slMissing.Count(); ++i)
        (IsErrorLine(slMissing[i])            ? load.errors
         : IsUnresolvedPartLine(slMissing[i]) ? load.unresolved
         : IsOpenReferenceLine(slMissing[i])  ? load.openReferences
                                              : load.missing)
            .append(slMissing[i]);
    load.project = ProjectTitle;
    load.projectFile = ProjectFile;
    load.inheritedPlaceholders = PlaceholderParts;
    for (const QString& item : SkippedItems)
        if (load.errors.contains(item, Qt::CaseInsensitive))
            load.skipped.append(item);
    for (int i = 0; i < slFoundClasses.Count(); ++i)
        if (!load.supplied.contains(slFoundClasses[i], Qt::CaseInsensitive))
            load.supplied.append(slFoundClasses[i]);
    return load;
}

} // namespace engine
