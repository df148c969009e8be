// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/limit.h"

#include <array>

#include "fields/field_table.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace spantable {

namespace {

struct Limit {
    int wires;
    int metres;
};
constexpr std::array<Limit, 2> kLimits{{{1, 70}, {2, 75}}};

}  // namespace

std::optional<numeric::Currency> spanLimit(const fields::Reader& forms) {
    try {
        const numeric::Currency count =
            numeric::TextToCurrency(forms.text(fields::form1::kContactWires));
        for (const Limit& limit : kLimits) {
            if (count == numeric::Currency::fromWhole(limit.wires))
                return numeric::Currency::fromWhole(limit.metres);
        }
    } catch (const numeric::Failure&) {
    }
    return std::nullopt;
}

}  // namespace spantable
