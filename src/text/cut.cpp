// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/cut.h"

namespace text {

std::string cut(std::string_view utf8, std::size_t characters) {
    std::size_t counted = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        // A character starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) continue;
        if (counted++ == characters) return std::string(utf8.substr(0, at)) + "…";
    }
    return std::string(utf8);
}

}  // namespace text
