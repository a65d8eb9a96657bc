#include "engine/dfmview.h"

namespace engine {

void TDFMView::SetMissingClasses(classlib::TComponent* form, bool RuntimeView) {
    Q_UNUSED(form);
    Q_UNUSED(RuntimeView);
}

} // namespace engine
