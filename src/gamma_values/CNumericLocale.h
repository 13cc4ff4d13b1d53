// SPDX-License-Identifier: MIT
#pragma once

#include <locale.h>

#include <string>

namespace gamma_values {

// While alive, the calling thread reads and prints numbers with the full stop as the decimal
// point, whatever locale the desktop session chose. xgamma and the X server's configuration
// file speak only that form, so every printf/scanf of a gamma value runs under this guard.
class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    locale_t previous_ = nullptr;
};

// A gamma value as "%0.3f" prints it with the full stop: 1.2345f gives "1.235".
std::string threeDecimals(double value);

} // namespace gamma_values
