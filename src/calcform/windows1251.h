// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace calcform {

// UTF-8 text in Windows-1251, one byte a character. A character the code page
// cannot hold becomes one "?"; so does each byte that is not valid UTF-8
// (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::string toWindows1251(std::string_view utf8);

}  // namespace calcform
