// Any bytes after the "TPF0" signature: a clean EReadError or text, never a crash or a hang. The
// careful reading that salvages a damaged stream gives text that reads again, whatever the bytes.
#include "classlib/errors.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string stream("TPF0");
    stream.append(reinterpret_cast<const char*>(data), size);
    try {
        classlib::streaming::ObjectBinaryToText(stream);
    } catch (const classlib::EReadError&) {
    }
    std::vector<classlib::streaming::StreamDamage> damage;
    std::string salvaged;
    try {
        salvaged = classlib::streaming::ObjectBinaryToTextSalvaging(
            stream, 0, damage, classlib::streaming::LineEnds::CrLf, std::ptrdiff_t(64) << 20, "too large");
    } catch (const classlib::EReadError&) {
        return 0; // the root itself is damaged
    }
    classlib::streaming::ObjectTextToBinary(salvaged); // a parse error here escapes: a finding
    return 0;
}
