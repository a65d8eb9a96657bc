// Any bytes as a program or resource file: a clean EReadError or the list of forms, every one of
// them inside the bytes, never a crash, a read beyond the end or a hang.
#include "classlib/errors.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/programresources.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    try {
        const auto resources = classlib::streaming::ReadProgramResources(file);
        for (const auto& form : resources.forms) {
            if (form.offset > size || form.size > size - form.offset)
                std::abort(); // a form outside the file
            try {
                classlib::ResourceFormToText(classlib::streaming::FormStream(file, form));
            } catch (const classlib::EReadError&) {
            }
        }
    } catch (const classlib::EReadError&) {
    }
    return 0;
}
