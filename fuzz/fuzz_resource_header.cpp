// Whole binary form files: the resource header, then the stream.
#include "classlib/errors.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/resourceheader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    try {
        classlib::streaming::ReadResHeader(file);
        classlib::ResourceFormToText(file);
    } catch (const classlib::EReadError&) {
    }
    return 0;
}
