// Any bytes on the preview service's input, fed in pieces of any size: framed messages, framing
// faults or JSON faults, never a crash, a hang or a message larger than the bytes given.
#include "viewer/service/rpcchannel.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    viewer::RpcFramer framer;
    std::size_t at = 0;
    while (at < size) {
        // The first byte of each piece says how long the piece is, as a pipe would split the stream.
        const std::size_t piece = std::min<std::size_t>(size - at, std::size_t(data[at]) * 16 + 1);
        for (const viewer::RpcIncoming& incoming :
             framer.Feed(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(piece))))
            if (incoming.kind == viewer::RpcIncoming::Kind::Malformed && incoming.error.isEmpty())
                std::abort(); // a fault must say what it is
        at += piece;
    }
    return 0;
}
