#include "classlib/vcl/vclschema.h"

#include "classlib/embeddedtext.h"

namespace vcl {

std::vector<classlib::EmbeddedText> VclSchemaTexts(); // embedded by the build

void AddVclSchema(classlib::TSchema& schema) {
    schema.AddAll(VclSchemaTexts());
}

} // namespace vcl
