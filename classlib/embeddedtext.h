#pragma once
// Text files compiled into a library (schemas), as the build embeds them.

#include <vector>

namespace classlib {

struct EmbeddedText {
    const char* name;
    const char* text;
};

} // namespace classlib
