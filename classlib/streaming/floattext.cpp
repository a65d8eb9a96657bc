#include "classlib/streaming/floattext.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace classlib::streaming {

namespace {

struct Decimal {
    char digits[24]; // significant digits, no dot
    int count = 0;
    int exponent = 0; // value = 0.d1d2... * 10^(exponent+1), i.e. d1 stands at 10^exponent
};

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// value (positive, finite) rounded to `precision` significant digits. glibc's printf, not
// std::to_chars: for long double the libstdc++ we build with left the exponent out for some values.
Decimal ToDecimal(long double value, int precision) {
    char buf[64];
    const locale_t previous = uselocale(CLocale());
    const int length = std::snprintf(buf, sizeof buf, "%.*Le", precision - 1, value);
    uselocale(previous);
    Decimal d;
    if (length <= 0 || length >= static_cast<int>(sizeof buf)) { // cannot happen for a finite value
        d.digits[0] = '0';
        d.count = 1;
        return d;
    }
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            d.digits[d.count++] = *p;
    d.exponent = *p ? std::atoi(p + 1) : 0;
    return d;
}

void AppendSpecial(std::string& out, long double value) {
    if (std::isnan(value))
        out += "NAN";
    else
        out += value < 0 ? "-INF" : "INF";
}

void AppendExponent(std::string& out, int exponent) {
    out += 'E';
    if (exponent < 0)
        out += '-';
    out += std::to_string(std::abs(exponent));
}

// Mantissa digits with trailing zeros dropped, "d.ddd" then the exponent: 1.5E20, 1E-7.
void AppendScientific(std::string& out, const Decimal& d) {
    int last = d.count;
    while (last > 1 && d.digits[last - 1] == '0')
        --last;
    out += d.digits[0];
    if (last > 1) {
        out += '.';
        out.append(d.digits + 1, last - 1);
    }
    AppendExponent(out, d.exponent);
}

// Writes what needs no digits: infinities and NaN, the minus sign, zero as zeroText. Returns the
// magnitude still to write, or nothing when the value is complete.
std::optional<long double> AppendSignOrWhole(std::string& out, long double value, const char* zeroText) {
    if (!std::isfinite(value)) {
        AppendSpecial(out, value);
        return std::nullopt;
    }
    if (std::signbit(value) && value != 0) {
        out += '-';
        value = -value;
    }
    if (value == 0) {
        out += zeroText;
        return std::nullopt;
    }
    return value;
}

} // namespace

void AppendFixedFloat(std::string& out, long double signedValue) {
    constexpr int kPrecision = 16, kDecimals = 18;
    const std::size_t start = out.size();
    const std::optional<long double> magnitude = AppendSignOrWhole(out, signedValue, "0.000000000000000000");
    if (!magnitude)
        return;
    const long double value = *magnitude;
    Decimal d = ToDecimal(value, kPrecision);
    if (d.exponent >= kPrecision)
        return AppendScientific(out, d);
    // Digits that would fall behind the 18th decimal are rounded away first.
    const int keep = std::min(kPrecision, kDecimals + d.exponent + 1);
    if (keep <= 0) { // zero without a sign, as it reads back (text fuzzer finding: -1E-20 -> -0 -> 0)
        out.resize(start);
        out += "0.000000000000000000";
        return;
    }
    if (keep < kPrecision)
        d = ToDecimal(value, keep);
    auto digit = [&](int position) { // position 0 = units, -1 = tenths, ...
        const int index = d.exponent - position;
        return index >= 0 && index < d.count ? d.digits[index] : '0';
    };
    for (int position = std::max(d.exponent, 0); position >= 0; --position)
        out += digit(position);
    out += '.';
    for (int position = -1; position >= -kDecimals; --position)
        out += digit(position);
}

void AppendGeneralFloat(std::string& out, long double signedValue) {
    constexpr int kPrecision = 15;
    const std::optional<long double> magnitude = AppendSignOrWhole(out, signedValue, "0");
    if (!magnitude)
        return;
    const long double value = *magnitude;
    const Decimal d = ToDecimal(value, kPrecision);
    if (d.exponent >= kPrecision || d.exponent < -5)
        return AppendScientific(out, d);
    int last = d.count;
    while (last > 0 && d.digits[last - 1] == '0' && d.exponent < last - 1)
        --last;
    if (d.exponent < 0) {
        out += "0.";
        out.append(-d.exponent - 1, '0');
        out.append(d.digits, last);
        return;
    }
    out.append(d.digits, std::min(last, d.exponent + 1));
    if (d.exponent + 1 < last) {
        out += '.';
        out.append(d.digits + d.exponent + 1, last - d.exponent - 1);
    }
}

std::optional<long double> ParseFloat(std::string_view text) {
    // strtold on a terminated copy, in the C locale. Not std::from_chars: the libstdc++ we build with
    // reads digits left over from an earlier call for long double (the text fuzzer found 40 read as
    // 40000000000).
    char buffer[512];
    if (text.empty() || text.size() >= sizeof buffer)
        return std::nullopt;
    text.copy(buffer, text.size());
    buffer[text.size()] = '\0';
    for (char c : text) // strtold would also take "inf", "nan" and hex floats
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'))
            return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long double value = strtold_l(buffer, &end, CLocale());
    if (end != buffer + text.size() || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace classlib::streaming
