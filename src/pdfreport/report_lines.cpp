// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/report_lines.h"

#include <algorithm>
#include <array>

#include "calcform/windows1251.h"

namespace pdfreport {

namespace {

// Turns the report's Windows-1251 bytes into UTF-8 and then cuts the text at each CR LF. ASCII
// bytes are copied and the others looked up in a table, built on first use by running the encoder
// backwards. Cutting after decoding works because CR and LF never occur inside a multi-byte UTF-8
// sequence.
constexpr std::string_view kLineEnd = "\r\n";

// Writes one to three bytes, enough for characters up to 0xFFFF. The Cyrillic letter U+0410 takes
// the middle branch: 0xC0 | 0x10 and 0x80 | 0x10 give the bytes D0 90.
void appendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// The UTF-8 text of each byte 0x80 to 0xFF. The code page is kept in one place,
// the report's encoder; its inverse is found by encoding every character of the
// Basic Multilingual Plane once, which also leaves unassigned bytes as "?".
using UpperHalf = std::array<std::string, 128>;

UpperHalf decodedUpperHalf() {
    UpperHalf upper;
    upper.fill("?");
    std::string utf8;
    for (char32_t character = 0x80; character <= 0xFFFF; ++character) {
        // Surrogates are no characters of their own and have no valid UTF-8 form to give to the
        // encoder.
        if (character >= 0xD800 && character <= 0xDFFF) continue;
        utf8.clear();
        appendUtf8(utf8, character);
        const auto byte = static_cast<unsigned char>(calcform::toWindows1251(utf8).front());
        // An ASCII result says nothing about the upper half and is passed over.
        if (byte >= 0x80) upper[byte - 0x80] = utf8;
    }
    return upper;
}

std::string fromWindows1251(std::string_view bytes) {
    // Built on the first call and shared by all later ones, since the search over the whole plane
    // is costly.
    static const UpperHalf upper = decodedUpperHalf();
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80)
            text += byte;
        else
            text += upper[code - 0x80];
    }
    return text;
}

std::string withoutControlCharacters(std::string_view piece) {
    std::string line(piece);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

}  // namespace

std::vector<std::string> reportLines(std::string_view windows1251) {
    const std::string text = fromWindows1251(windows1251);
    std::vector<std::string> lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find(kLineEnd);
        lines.push_back(withoutControlCharacters(rest.substr(0, end)));
        // Text without a final CR LF still gives its last line, while text that ends with one
        // gives no extra empty line: "a\r\n\r\nb" becomes "a", "" and "b".
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + kLineEnd.size());
    }
    return lines;
}

}  // namespace pdfreport
