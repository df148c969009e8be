// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/windows1251.h"

#include <array>
#include <cstdint>
#include <optional>

namespace calcform {

namespace {

// The characters of the bytes 0x80 to 0xFF; 0x98 holds none.
// clang-format off
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};
// clang-format on

constexpr char kUnrepresentable = '?';

// Maps one code point to its byte by searching the upper half, where index 0 stands for byte 0x80.
// U+0416, for example, sits at index 0x46 and gives 0xC6.
char toByte(char32_t character) {
    // Returning early for ASCII also keeps U+0000 from matching the zero entry that marks byte
    // 0x98 as unassigned.
    if (character < 0x80) return static_cast<char>(character);
    for (std::size_t index = 0; index < kUpperHalf.size(); ++index) {
        if (kUpperHalf[index] == character) return static_cast<char>(0x80 + index);
    }
    return kUnrepresentable;
}

// A code point together with the number of UTF-8 bytes it took, which tells the caller how far to
// advance.
struct Decoded {
    char32_t character;
    std::size_t length;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One character at the start of `bytes`; nothing when they do not begin with valid UTF-8.
std::optional<Decoded> decode(std::string_view bytes) {
    // Needs at least one byte; the loop in toWindows1251 calls this only while text remains.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t character = 0;
    // The lowest code point that needs a sequence of this length; a smaller result is an overlong
    // form, as with C0 80, which yields 0.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, character = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, character = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, character = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop so that a sequence cut off at the end of the text is never read past
    // its last byte.
    if (bytes.size() < length) return std::nullopt;
    for (std::size_t index = 1; index < length; ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        if (!isContinuation(byte)) return std::nullopt;
        // Each continuation byte adds six bits: D0 96 starts as 0x10 and becomes 0x400 | 0x16 =
        // 0x416.
        character = (character << 6) | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallest || surrogate || character > 0x10FFFF) return std::nullopt;
    return Decoded{character, length};
}

}  // namespace

std::string toWindows1251(std::string_view utf8) {
    std::string bytes;
    // Every output byte uses up at least one input byte, so this capacity is always enough.
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<Decoded> decoded = decode(utf8);
        bytes += decoded ? toByte(decoded->character) : kUnrepresentable;
        utf8.remove_prefix(decoded ? decoded->length : 1);
    }
    return bytes;
}

}  // namespace calcform
