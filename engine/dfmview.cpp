#include "engine/dfmview.h"

#include "engine/unknownclasses.h"

namespace engine {

TDFMView::TDFMView(const Dialect& dialect) : FormLists(dialect) {
    PlugIns = &plugins::ProgramPlugIns();
}

void TDFMView::GetEventHandlers(const TStringList& SL) {
    engine::GetEventHandlers(*this, SL);
}

std::vector<EventMenuItem> TDFMView::GetEventsForObject(const QString& AnObjName,
                                                        const QString& AnObjClassName) const {
    return engine::GetEventsForObject(*this, AnObjName, AnObjClassName);
}

void TDFMView::CheckForUnknownComponents(TStringList& sl, const TStringList& slExportedClasses,
                                         bool& HasUnknownClasses) {
    engine::CheckForUnknownComponents(*this, sl, slExportedClasses, HasUnknownClasses);
}

} // namespace engine
