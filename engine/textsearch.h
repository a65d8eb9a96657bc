#pragma once
// Literal substring search for the scans of the rewriting. Every pass tests each line of the form
// for a few fixed literals; QString::contains with a Latin-1 needle widens the needle and hashes
// the whole line on each call, which made these tests most of the rewriting's cost. A Needle keeps
// a Horspool skip table, built once (at compile time for the literals of the scans), so a test
// usually looks at one character in every few of the line. Results are exactly those of
// QString::contains / indexOf with the same literal, case-sensitive.

#include <QLatin1StringView>
#include <QStringView>
#include <array>
#include <cstdint>

namespace engine {

class Needle {
public:
    // The text must outlive the needle; literals do. At most 255 characters.
    constexpr explicit Needle(QLatin1StringView text) : text_(text) {
        const qsizetype n = text.size();
        skip_.fill(std::uint8_t(n));
        for (qsizetype i = 0; i + 1 < n; ++i)
            skip_[std::uint8_t(text[i].toLatin1())] = std::uint8_t(n - 1 - i);
    }

    QLatin1StringView Text() const { return text_; }

    // Index of the first occurrence at or after from, or -1.
    qsizetype IndexIn(QStringView line, qsizetype from = 0) const {
        const qsizetype n = text_.size();
        const qsizetype end = line.size() - n; // last start that fits
        if (n == 0)
            return from <= line.size() ? from : -1;
        const char16_t* chars = line.utf16();
        const char16_t last = char16_t(std::uint8_t(text_[n - 1].toLatin1()));
        for (qsizetype at = from; at <= end;) {
            const char16_t c = chars[at + n - 1];
            if (c == last && MatchesBeforeLast(chars + at))
                return at;
            at += c < 256 ? skip_[c] : n;
        }
        return -1;
    }

    bool In(QStringView line) const { return IndexIn(line) >= 0; }

private:
    bool MatchesBeforeLast(const char16_t* at) const {
        for (qsizetype i = 0; i + 1 < text_.size(); ++i)
            if (at[i] != char16_t(std::uint8_t(text_[i].toLatin1())))
                return false;
        return true;
    }

    QLatin1StringView text_;
    std::array<std::uint8_t, 256> skip_{};
};

// The same test for a literal that is known only at run time (a dialect's key); no table.
bool ContainsLiteral(QStringView line, QLatin1StringView literal);

} // namespace engine
