#pragma once
// The value types of the binary component stream, numbered as Delphi numbers them.

#include "classlib/limits.h"

#include <cstdint>

namespace classlib::streaming {

enum class ValueType : std::uint8_t {
    Null = 0, // ends property lists, lists, sets and collections
    List = 1, // values up to a Null
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5, // 10-byte x87 extended float
    String = 6,   // length byte + ANSI bytes
    Ident = 7,    // length byte + identifier
    False = 8,
    True = 9,
    Binary = 10,  // dword length + bytes
    Set = 11,     // short strings up to an empty one
    LString = 12, // dword length + ANSI bytes
    Nil = 13,
    Collection = 14, // items (optional order, List, properties, Null) up to a Null
    Single = 15,     // 4-byte float
    Currency = 16,   // 8-byte integer, the value times 10000
    Date = 17,       // 8-byte double, days since 1899-12-30
    WString = 18,    // dword count of UTF-16 units + units
    Int64 = 19,
    UTF8String = 20, // dword length + UTF-8 bytes
    Double = 21,     // 8-byte double
};

// Flags byte before a class name: 0xF0 | these bits.
enum FilerFlag : std::uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

constexpr char kFilerSignature[] = "TPF0";

// Objects, lists and collections nest; beyond this depth a stream is taken as hostile, not as a form.
using classlib::kMaxNesting;

} // namespace classlib::streaming
