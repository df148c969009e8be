// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A synthetic haul for the support layout's benchmark and tests: straight
// track and curves of 300 to 3 000 m, a zone every 2 km, a fixed support every
// 10 km, as the texts of the layout's fields. The same on every machine: the
// draws are the raw outputs of std::mt19937 (whose sequence the standard
// fixes) taken modulo a range.
#include <cstdint>
#include <random>
#include <string>

#include "layout/inputs.h"

namespace synthetic_haul {

class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    // A whole number from `low` to `high`.
    std::int64_t between(std::int64_t low, std::int64_t high) {
        return low +
               static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::mt19937 engine_;
};

// `metres` of haul from 0: straight pieces of 300 to 2 000 m and curves of 200
// to 1 200 m in turn, each curve of a radius from 300 to 3 000 m in steps of
// 50 m; a zone of 5 to 30 m in every 2 km, off its ends; a fixed support at
// every 10 km, every other one an anchor support. The last piece ends at the
// haul's end.
inline layout::HaulTexts haul(std::int64_t metres, std::uint32_t seed = 27) {
    Draw draw(seed);
    layout::HaulTexts texts;
    std::int64_t at = 0;
    bool curve = false;
    while (at < metres) {
        const std::int64_t length = curve ? draw.between(200, 1200) : draw.between(300, 2000);
        const std::int64_t end = std::min(metres, at + length);
        texts.track += std::to_string(at) + ' ' + std::to_string(end) + ' ' +
                       (curve ? std::to_string(draw.between(6, 60) * 50) : std::string("прямая")) +
                       '\n';
        at = end;
        curve = !curve;
    }
    for (std::int64_t zone = 0; zone + 2000 <= metres; zone += 2000) {
        const std::int64_t start = zone + draw.between(100, 1800);
        texts.zones += std::to_string(start) + ' ' + std::to_string(start + draw.between(5, 30)) +
                       (draw.between(0, 1) == 0 ? " мост\n" : " переезд\n");
    }
    for (std::int64_t fixed = 10000; fixed < metres; fixed += 10000)
        texts.fixed +=
            std::to_string(fixed) + (fixed % 20000 == 0 ? " анкерная опора\n" : " опора\n");
    return texts;
}

}  // namespace synthetic_haul
