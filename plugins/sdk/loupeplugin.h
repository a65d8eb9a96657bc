#pragma once
// What a plug-in library of the viewer exports, and helpers for writing one.
//
// A plug-in is a shared library in the viewer's program folder: "VCL<anything>.so" for vclloupe,
// "FMX<anything>.so" for fmxloupe (".dll" on Windows). It links the viewer's class library
// (loupe_classlib with loupe_vcl, or loupe_fmx), so the objects it returns are the viewer's own.
// Both exports have C linkage:
//
//   classlib::TMemoryStream* GetControlClassSupportList();
//       The supported class names, one per line; the viewer reads and destroys the stream.
//   classlib::TComponent* GetWinControlFromClass(const unsigned char* className,
//                                                classlib::TMemoryStream* objectBlock,
//                                                classlib::TComponent* placeholder,
//                                                unsigned char* errorBuffer, int maxLength);
//       className: a short string (length byte, then that many ANSI bytes). objectBlock: the
//       object's form text (ANSI, CR LF after every line) at position 0; it stays the viewer's.
//       errorBuffer: a short string of maxLength + 1 bytes, empty on entry; write a message into it
//       when returning null. Or null.
//       VCL: placeholder is the panel the control is to be placed in; return a control placed
//       inside it. Its Tag names the object whose clicks the viewer receives (0: the control
//       itself). A control reports clicks once its Loaded() has run: the reader calls it; a control
//       made in code must call it itself.
//       FMX: placeholder is the form or frame that holds the placeholder (the container); return a
//       form (a TForm with its own Loaded() run) owned by it, whose Tag names the object whose
//       clicks the viewer receives. The viewer draws the form, shows that picture in place of the
//       placeholder at the form's size, and destroys the form; a form it cannot draw (no widget,
//       no size) becomes an error line naming the class.
//
// A class list line "*" (kAnyContainer) offers to take any object with nested objects whose class
// no plug-in lists: its children are then kept inside what the plug-in returns.
//
// No exception may leave an export: wrap the body in LOUPE_PLUGIN_GUARD.

#include "classlib/component.h"
#include "classlib/memorystream.h"
#include "classlib/textencoding.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <exception>

#if defined(_WIN32) && !defined(_WIN64)
#define LOUPE_PLUGIN_CALL __stdcall
#else
#define LOUPE_PLUGIN_CALL
#endif

#if defined(_WIN32)
#define LOUPE_PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define LOUPE_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The two exports, declared here so that a plug-in's definitions are checked against them.
LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList();
LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* placeholder, unsigned char* errorBuffer, int maxLength);

namespace loupeplugin {

// The class list entry of a plug-in that takes containers of classes no plug-in lists.
inline constexpr char kAnyContainer[] = "*";

using DEFGetControlClassSupportList = classlib::TMemoryStream*(LOUPE_PLUGIN_CALL*)();
using DEFGetWinControlFromClass = classlib::TComponent*(
    LOUPE_PLUGIN_CALL*)(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                        classlib::TComponent* placeholder, unsigned char* errorBuffer, int maxLength);

inline constexpr int kShortStringMax = 255;

// A short string's text; the bytes are ANSI.
inline QString FromShortString(const unsigned char* s) {
    return s ? classlib::DecodeAnsi(QByteArrayView(reinterpret_cast<const char*>(s + 1), s[0])) : QString();
}

// Writes text as a short string of at most maxLength bytes into buffer (maxLength + 1 bytes long).
inline void ToShortString(const QString& text, unsigned char* buffer, int maxLength) {
    if (!buffer || maxLength <= 0)
        return;
    const QByteArray bytes = classlib::EncodeAnsi(text);
    const int n = std::min<int>({int(bytes.size()), maxLength, kShortStringMax});
    buffer[0] = static_cast<unsigned char>(n);
    std::memcpy(buffer + 1, bytes.constData(), size_t(n));
}

// Runs body; an exception it throws becomes the error buffer's text and the result is null.
template <typename Body>
classlib::TComponent* Guard(unsigned char* errorBuffer, int maxLength, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        ToShortString(QString::fromUtf8(e.what()), errorBuffer, maxLength);
    } catch (...) {
        ToShortString(QStringLiteral("unknown error"), errorBuffer, maxLength);
    }
    return nullptr;
}

} // namespace loupeplugin

// The body of GetWinControlFromClass, with no exception crossing into the viewer:
//   LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL GetWinControlFromClass(...) {
//       return LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, { ...; return control; });
//   }
#define LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, ...)                                                      \
    ::loupeplugin::Guard(errorBuffer, maxLength, [&]() -> classlib::TComponent* __VA_ARGS__)
