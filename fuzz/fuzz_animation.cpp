// The first frame of an animated image's data: a Lottie animation's JSON or an image file, drawn
// small, as a stand-in draws it into its picture.
#include "plugins/bundled/animation.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bundled::FirstFrame(bytes, QSize(32, 32));
    return 0;
}
