/*
 * Tries each start from the left, comparing further only where the first character matches.
 */
#include "engine/textsearch.h"

namespace engine {

bool ContainsLiteral(QStringView line, QLatin1StringView literal) {
    const qsizetype n = literal.size();
    if (n == 0)
        return true;
    // Without uint8_t, a signed char 0xE9 would widen to 0xFFE9 and never match.
    const char16_t first = char16_t(std::uint8_t(literal[0].toLatin1()));
    const char16_t* chars = line.utf16();
    // A literal longer than the line ends this at once.
    for (qsizetype at = 0; at + n <= line.size(); ++at) {
        if (chars[at] != first)
            continue;
        qsizetype i = 1;
        while (i < n && chars[at + i] == char16_t(std::uint8_t(literal[i].toLatin1())))
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

} // namespace engine
