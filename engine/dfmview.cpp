#include "engine/dfmview.h"

namespace engine {

TDFMView::TDFMView(const Dialect& dialect) : dialect_(dialect) {}

} // namespace engine
