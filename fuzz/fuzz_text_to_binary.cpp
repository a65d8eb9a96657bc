// Form text: a clean EParserError or a stream. A stream we wrote must read back, and its text must be
// a fixed point: text -> binary -> text -> binary -> text gives the same text twice.
#include "classlib/errors.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace classlib::streaming;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string binary;
    try {
        binary = ObjectTextToBinary(text);
    } catch (const classlib::EParserError&) {
        return 0;
    }
    const std::string once = ObjectBinaryToText(binary); // throws (and so fails) if we wrote garbage
    const std::string twice = ObjectBinaryToText(ObjectTextToBinary(once));
    if (once != twice) {
        std::fprintf(stderr, "not a fixed point:\n%s\n----\n%s\n", once.c_str(), twice.c_str());
        std::abort();
    }
    return 0;
}
