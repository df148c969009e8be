// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace cases {

// A qualified control name as a case writes it: letters, digits, "_" and ".".
bool isKeyCharacter(char c) noexcept;
bool isKey(std::string_view text) noexcept;

}  // namespace cases
