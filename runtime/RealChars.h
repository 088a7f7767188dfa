#pragma once

#include <string>

namespace rt {

// A decimal literal ("0123.45e-6") read with correct rounding; false when
// it lies beyond the range of a double (value is then unspecified).
bool readRealLiteral(const std::string& literal, double& value);

// The shortest text that reads back as the same double, in fixed or
// scientific notation, whichever is shorter (fixed on a tie): "1.5",
// "1e+300", "inf", "-nan".
std::string shortestRealText(double value);

} // namespace rt
