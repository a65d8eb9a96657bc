// Any bytes after the "TPF0" signature: a clean EReadError or text, never a crash or a hang.
#include "classlib/errors.h"
#include "classlib/streaming/objectbinarytotext.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string stream("TPF0");
    stream.append(reinterpret_cast<const char*>(data), size);
    try {
        classlib::streaming::ObjectBinaryToText(stream);
    } catch (const classlib::EReadError&) {
    }
    return 0;
}
