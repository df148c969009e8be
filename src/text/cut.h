// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// At most `characters` characters of a UTF-8 text, then "…" when anything was left
// out. Characters are counted as the bytes that start one, so that none is cut in two,
// even in a text that is not valid UTF-8.
std::string cut(std::string_view utf8, std::size_t characters);

}  // namespace text
