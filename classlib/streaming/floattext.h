#pragma once
// Floats as form text writes them, and back. Independent of the C locale.
//
//   Extended/Double 128     -> 128.000000000000000000   (16 significant digits, 18 decimals)
//   Extended 0.3f widened   -> 0.300000011920929000
//   Single/Currency/Date    -> shortest of 15 significant digits: 0.5, 36230.685934838, 1E-7

#include <optional>
#include <string>
#include <string_view>

namespace classlib::streaming {

void AppendFixedFloat(std::string& out, long double value);
void AppendGeneralFloat(std::string& out, long double value);

// Decimal float text ("-1.5", "2E-3", "12."); nullopt when it is not one.
std::optional<long double> ParseFloat(std::string_view text);

} // namespace classlib::streaming
