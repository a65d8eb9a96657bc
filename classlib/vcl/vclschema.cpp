#include "classlib/vcl/vclschema.h"

#include "classlib/embeddedtext.h"

namespace vcl {

std::vector<classlib::EmbeddedText> VclSchemaTexts(); // embedded by the build

void AddVclSchema(classlib::TSchema& schema) {
    for (const classlib::EmbeddedText& text : VclSchemaTexts())
        schema.Add(QString::fromLatin1(text.name), QString::fromUtf8(text.text));
    schema.Resolve();
}

} // namespace vcl
