#include "classlib/streaming/floattext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace classlib::streaming {

namespace {

struct Decimal {
    char digits[24]; // significant digits, no dot
    int count = 0;
    int exponent = 0; // value = 0.d1d2... * 10^(exponent+1), i.e. d1 stands at 10^exponent
};

// value (positive, finite) rounded to `precision` significant digits.
Decimal ToDecimal(long double value, int precision) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    Decimal d;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            d.digits[d.count++] = *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

void AppendSpecial(QByteArray& out, long double value) {
    if (std::isnan(value))
        out += "NAN";
    else
        out += value < 0 ? "-INF" : "INF";
}

void AppendExponent(QByteArray& out, int exponent) {
    out += 'E';
    if (exponent < 0)
        out += '-';
    out += QByteArray::number(std::abs(exponent));
}

// Mantissa digits with trailing zeros dropped, "d.ddd" then the exponent: 1.5E20, 1E-7.
void AppendScientific(QByteArray& out, const Decimal& d) {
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

} // namespace

void AppendFixedFloat(QByteArray& out, long double value) {
    constexpr int kPrecision = 16, kDecimals = 18;
    if (!std::isfinite(value))
        return AppendSpecial(out, value);
    if (std::signbit(value) && value != 0) {
        out += '-';
        value = -value;
    }
    if (value == 0) {
        out += "0.000000000000000000";
        return;
    }
    Decimal d = ToDecimal(value, kPrecision);
    if (d.exponent >= kPrecision)
        return AppendScientific(out, d);
    // Digits that would fall behind the 18th decimal are rounded away first.
    const int keep = std::min(kPrecision, kDecimals + d.exponent + 1);
    if (keep <= 0) {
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

void AppendGeneralFloat(QByteArray& out, long double value) {
    constexpr int kPrecision = 15;
    if (!std::isfinite(value))
        return AppendSpecial(out, value);
    if (std::signbit(value) && value != 0) {
        out += '-';
        value = -value;
    }
    if (value == 0) {
        out += '0';
        return;
    }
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
    long double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto r = std::from_chars(first, last, value);
    if (r.ec != std::errc() || r.ptr != last)
        return std::nullopt;
    return value;
}

} // namespace classlib::streaming
