#include "classlib/fmx/fmxschema.h"

namespace fmx {

std::vector<classlib::EmbeddedText> FmxSchemaTexts(); // embedded by the build

void AddFmxSchema(classlib::TSchema& schema) {
    schema.AddAll(FmxSchemaTexts());
}

} // namespace fmx
