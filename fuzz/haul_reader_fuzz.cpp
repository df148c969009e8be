// SPDX-License-Identifier: GPL-3.0-or-later
// The layout's input reader on any texts of its seven fields (the input split
// at the byte 0x01), then the search on what it reads when the haul is small:
// either a failure names a list, or the haul keeps the reader's promises and
// the search ends with places that keep the rules or without a layout.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "layout/inputs.h"
#include "layout/search.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

layout::HaulTexts textsOf(std::string_view input) {
    std::vector<std::string> parts(7);
    std::size_t part = 0;
    for (char c : input) {
        if (c == '\x01') {
            if (++part == parts.size()) break;
            continue;
        }
        parts[part] += c;
    }
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const layout::HaulTexts texts =
        textsOf(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = layout::readHaul(texts);
    if (std::holds_alternative<layout::InputFailure>(read)) return 0;
    const layout::Haul& haul = std::get<layout::Haul>(read);
    check(!haul.pieces.empty());
    for (std::size_t k = 0; k < haul.pieces.size(); ++k) {
        check(haul.pieces[k].start < haul.pieces[k].end);
        if (k > 0) check(haul.pieces[k].start == haul.pieces[k - 1].end);
    }
    const layout::Currency start = haul.pieces.front().start, end = haul.pieces.back().end;
    const std::int64_t step = haul.rules.step.raw();
    check(step > 0 && (end.raw() - start.raw()) % step == 0);
    for (const layout::FixedSupport& fixed : haul.fixed)
        check(fixed.place >= start && fixed.place <= end &&
              (fixed.place.raw() - start.raw()) % step == 0);

    // Every piece allows three steps: small enough a grid to search at once.
    const layout::Currency allowed = haul.rules.step * 3;
    if ((end.raw() - start.raw()) / step > 2000 || haul.rules.maxSection < allowed) return 0;
    const std::vector<layout::PieceSpan> spans(haul.pieces.size(), {allowed, {}, {}});
    const layout::Places places = layout::searchPlaces(haul, spans);
    if (const auto* found = std::get_if<std::vector<layout::Currency>>(&places)) {
        check(found->front() == start && found->back() == end);
        for (std::size_t i = 1; i < found->size(); ++i)
            check((*found)[i] > (*found)[i - 1] && (*found)[i] - (*found)[i - 1] <= allowed);
    } else {
        check(std::holds_alternative<layout::NoLayout>(places));
    }
    return 0;
}
