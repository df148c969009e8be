// SPDX-License-Identifier: GPL-3.0-or-later
// The layout's input reader on any texts of its seven fields (the input split
// at the byte 0x01), then the layout of what it reads when the haul is small:
// either a failure names a list, or the haul keeps the reader's promises and
// the layout ends with supports and sections that keep the rules or without one.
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

    // Pieces allow one to four steps in turn: a grid small enough to search at once.
    if ((end.raw() - start.raw()) / step > 2000 || haul.rules.maxSection < haul.rules.step * 4)
        return 0;
    std::vector<layout::PieceSpan> spans;
    for (std::size_t k = 0; k < haul.pieces.size(); ++k)
        spans.push_back({haul.rules.step * static_cast<std::int64_t>(1 + k % 4), {}, {}});
    const layout::Currency allowed = haul.rules.step * 4;
    const layout::SearchOutcome outcome = layout::layOut(haul, spans);
    if (const auto* found = std::get_if<layout::Layout>(&outcome)) {
        const std::vector<layout::Support>& supports = found->supports;
        check(supports.front().place == start && supports.back().place == end);
        for (std::size_t i = 1; i < supports.size(); ++i)
            check(supports[i].place > supports[i - 1].place &&
                  supports[i].place - supports[i - 1].place <= allowed);
        for (const layout::Section& section : found->sections)
            check(section.length <= haul.rules.maxSection);
    } else {
        check(std::holds_alternative<layout::NoLayout>(outcome));
    }
    return 0;
}
