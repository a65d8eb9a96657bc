#pragma once
// How much a form may hold before it is taken for damaged or hostile input rather than for a form.
// Every limit lies far above real forms: the largest known form files have a few MB, a few thousand
// components and nesting of about ten levels. A form beyond a limit is refused or cut where the value
// is read; the message (a "Fehler: " line of the load, or standard error) names the limit, and what
// fits is shown.
//
// Plain constants without Qt: the form streams and the converter command use them too.

#include <cstdint>

namespace classlib {

// Bytes of a form file, and of the text a binary form file becomes. Pipes and devices are read up to
// it and no further, so input without end is refused instead of filling the memory.
inline constexpr std::int64_t kMaxFormBytes = std::int64_t(64) << 20;
inline constexpr int kMaxFormMegabytes = int(kMaxFormBytes >> 20); // for messages
// Seconds a pipe or a device may stay silent while it is read: a writer that holds it open without
// writing ends the reading too.
inline constexpr int kMaxInputIdleSeconds = 30;
// Lines of form text: each line costs the engine a list entry, so a file of line breaks is refused.
inline constexpr int kMaxFormLines = 2'000'000;

// Objects, lists and collections inside each other in a form stream.
inline constexpr int kMaxNesting = 256;
// Components created from one form; the objects beyond are read but not created.
inline constexpr int kMaxComponents = 100'000;
// Items of all lists, sets and collections of one form; the items beyond are read but not kept.
inline constexpr int kMaxListItems = 1'000'000;
// Positions and sizes of controls (Left, Top, Width, Height, margins, constraints, DesignSize): a
// value beyond is cut to it, so that layout arithmetic never leaves the integer range.
inline constexpr int kMaxCoordinate = 1'000'000;

// An image rendered from a form: each side, and all its pixels (256 MB at 4 bytes a pixel). A larger
// form is rendered as its top left part.
inline constexpr int kMaxImageSide = 16384;
inline constexpr std::int64_t kMaxImagePixels = std::int64_t(64) << 20;
// A bitmap stored in a form (pictures, glyphs, icons, image lists): larger ones are refused before
// any pixel memory is taken.
inline constexpr int kMaxBitmapSide = 16384;
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t(16) << 20;
// Nodes of a tree view's stored items inside each other.
inline constexpr int kMaxTreeDepth = 200;

} // namespace classlib
