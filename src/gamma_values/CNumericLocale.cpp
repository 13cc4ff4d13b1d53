// SPDX-License-Identifier: MIT
#include "gamma_values/CNumericLocale.h"

#include <cstdio>

namespace gamma_values {

namespace {
// Gives the calling thread the C locale's number format for as long as a guard lives. The locale
// object is made once and not freed, because threads may still be using it. Guards can nest, as
// each puts back the locale it found.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    return locale;
}
} // namespace

CNumericLocale::CNumericLocale() {
    // If the locale could not be made, previous_ stays null and the destructor changes nothing.
    if (const locale_t c = cLocale())
        previous_ = uselocale(c);
}

CNumericLocale::~CNumericLocale() {
    if (previous_)
        uselocale(previous_);
}

std::string threeDecimals(double value) {
    const CNumericLocale numbersWithFullStop;
    char text[64];
    std::snprintf(text, sizeof text, "%0.3f", value);
    return text;
}

} // namespace gamma_values
