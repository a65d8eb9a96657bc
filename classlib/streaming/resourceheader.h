#pragma once
// The 16-bit resource header in front of a binary form file:
//   FF | 0A 00 (RT_RCDATA) | name ASCIIZ, or FF FF + ordinal | 30 10 (memory flags) | size (dword)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace classlib::streaming {

struct ResourceHeader {
    std::string name;          // empty when the resource is named by ordinal
    std::uint16_t ordinal = 0; // set when it is
    std::uint16_t memoryFlags = 0;
    std::uint32_t dataSize = 0;    // as the header states it; not checked against the file
    std::ptrdiff_t headerSize = 0; // where the component stream starts
};

constexpr std::uint16_t kRtRcData = 10;
constexpr std::uint16_t kDefaultMemoryFlags = 0x1030; // moveable, pure, discardable

// Raises EReadError "Invalid stream format ..." when bytes do not start with a complete header.
ResourceHeader ReadResHeader(std::string_view bytes);

// The header for data of dataSize bytes under name (the root class upper-cased, as Delphi names it).
std::string ResourceHeaderBytes(std::string_view name, std::uint32_t dataSize);

} // namespace classlib::streaming
