// SPDX-License-Identifier: MIT
#pragma once

// A plain in-memory model of reading xgamma's reply, written from the rules alone: only the
// first 199 bytes count, a zero byte ends the text, every byte other than a digit or a full
// stop separates, and the first three decimal numbers (digits with at most one full stop,
// at least one digit) are red, green and blue. A channel without a number is 1.0.

#include "gamma_values/GammaTriple.h"

#include <charconv>
#include <cmath>
#include <string>

namespace model {

inline gamma_values::GammaTriple readReply(const std::string &reply) {
    std::string text = reply.substr(0, 199);
    text = text.substr(0, text.find('\0'));
    for (char &c : text)
        if (!((c >= '0' && c <= '9') || c == '.'))
            c = ' ';

    float values[3] = {1.0f, 1.0f, 1.0f};
    std::size_t at = 0;
    for (float &value : values) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        const std::size_t start = at;
        bool digits = false, point = false;
        for (; at < text.size(); ++at) {
            if (text[at] >= '0' && text[at] <= '9')
                digits = true;
            else if (text[at] == '.' && !point)
                point = true;
            else
                break;
        }
        if (!digits)
            break;
        std::string token = text.substr(start, at - start);
        if (token.front() == '.')
            token.insert(0, "0");
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        (void)end;
        if (error == std::errc::result_out_of_range) // too large becomes infinity, too small zero
            value = token.find_first_of("123456789") < token.find('.') ? HUGE_VALF : 0.0f;
    }
    return {values[0], values[1], values[2]};
}

} // namespace model
