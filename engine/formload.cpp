// The load as the viewer performs it: the form from its file, placed where the viewer shows it,
// its placeholders offered to the plug-ins, and every error of the way as a "Fehler: " line.
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "engine/formtext.h"
#include "engine/inheritance.h"

#include <QDir>
#include <QFileInfo>

namespace engine {

using namespace Qt::Literals::StringLiterals;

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
                                              : load.missing)
            .append(slMissing[i]);
    load.inheritedPlaceholders = PlaceholderParts;
    for (const QString& item : SkippedItems)
        if (load.errors.contains(item, Qt::CaseInsensitive))
            load.skipped.append(item);
    for (int i = 0; i < slFoundClasses.Count(); ++i)
        if (!load.supplied.contains(slFoundClasses[i], Qt::CaseInsensitive))
            load.supplied.append(slFoundClasses[i]);
    load.filesRead = TakeFilesRead();
    // The unit beside each form file read, and the projects of its folder, belong to it as the
    // viewer shows them, read now or not.
    for (const QString& file : QStringList(load.filesRead)) {
        const QFileInfo form(file);
        QStringList own{form.dir().filePath(form.completeBaseName() + u".pas"_s)};
        for (const QFileInfo& project :
             form.dir().entryInfoList({u"*.dpr"_s, u"*.dproj"_s, u"*.dpk"_s}, QDir::Files))
            own.append(project.filePath());
        for (const QString& path : own)
            if (QFileInfo::exists(path) && !load.filesRead.contains(path))
                load.filesRead.append(path);
    }
    return load;
}

} // namespace engine
