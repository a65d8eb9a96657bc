/*
 * Ties the engine object to the free text-step functions, handing each call its own Lists.
 */
#include "engine/dfmview.h"

#include "engine/unknownclasses.h"

namespace engine {

TDFMView::TDFMView(const Dialect& dialect) : Lists(dialect) {
    Lists.PlugIns = &plugins::ProgramPlugIns();
}

void TDFMView::GetEventHandlers(const TStringList& SL) {
    // The engine:: prefix is needed: inside the class the bare name finds this member, not the
    // free function that takes the lists.
    engine::GetEventHandlers(Lists, SL);
}

std::vector<EventMenuItem> TDFMView::GetEventsForObject(const QString& AnObjName,
                                                        const QString& AnObjClassName) const {
    return engine::GetEventsForObject(Lists, AnObjName, AnObjClassName);
}

void TDFMView::CheckForUnknownComponents(TStringList& sl, const TStringList& slExportedClasses,
                                         bool& HasUnknownClasses) {
    engine::CheckForUnknownComponents(Lists, sl, slExportedClasses, HasUnknownClasses);
}

} // namespace engine
