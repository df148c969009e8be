// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
namespace text::utf8 {

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes taken from the text
};

// The code point at the start of a non-empty text; nothing when its bytes
// are no valid UTF-8.
std::optional<CodePoint> decode(std::string_view text) noexcept;

bool isValid(std::string_view text) noexcept;

// How many UTF-16 code units the valid UTF-8 text takes: one a character, two
// beyond U+FFFF.
std::size_t utf16Length(std::string_view text) noexcept;

void append(std::string& out, char32_t codePoint);

}  // namespace text::utf8
