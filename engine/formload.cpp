// The load as the viewer performs it: the form from its file, placed where the viewer shows it,
// its placeholders offered to the plug-ins, and every error of the way as a "Fehler: " line.
#include "engine/dfmview.h"

#include <exception>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kErrorPrefix = u"Fehler: "_s;

// The class library's errors hold their message as UTF-8, as every other error here does.
QString MessageOf(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

FormLoad TDFMView::LoadForm(const QString& Filename, bool RunTimeView, const PlaceForm& place) {
    FormLoad load;
    try {
        load.created = GetDynaForm(Filename, RunTimeView);
    } catch (const std::exception& e) {
        load.failure = MessageOf(e);
    } catch (...) {
        load.failure = u"unknown error"_s;
    }
    if (load.created && FormDyna) {
        if (place)
            place(FormDyna);
        try {
            SetMissingClasses(FormDyna, RunTimeView);
        } catch (const std::exception& e) { // the placeholders not reached stay placeholders
            slMissing.Add(kErrorPrefix + MessageOf(e));
        } catch (...) {
            slMissing.Add(kErrorPrefix + u"unknown error"_s);
        }
    }
    if (ReportSkippedPlugIns && PlugIns) {
        for (const QString& skipped : PlugIns->Skipped())
            slMissing.Add(kErrorPrefix + skipped);
        ReportSkippedPlugIns = false;
    }
    for (int i = 0; i < slMissing.Count(); ++i)
        (slMissing[i].startsWith(kErrorPrefix) ? load.errors : load.missing).append(slMissing[i]);
    for (const QString& item : SkippedItems)
        if (load.errors.contains(item, Qt::CaseInsensitive))
            load.skipped.append(item);
    for (int i = 0; i < slFoundClasses.Count(); ++i)
        if (!load.supplied.contains(slFoundClasses[i], Qt::CaseInsensitive))
            load.supplied.append(slFoundClasses[i]);
    return load;
}

} // namespace engine
