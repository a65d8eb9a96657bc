#pragma once
// Small builders for engine tests: a working text from literal lines.

#include "classlib/stringlist.h"

#include <QStringList>
#include <initializer_list>

namespace enginetest {

inline classlib::TStringList Text(std::initializer_list<const char*> lines) {
    classlib::TStringList text(classlib::dupAccept, false);
    for (const char* line : lines)
        text.Add(QString::fromUtf8(line));
    return text;
}

inline QStringList Strings(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* line : lines)
        out.append(QString::fromUtf8(line));
    return out;
}

} // namespace enginetest
