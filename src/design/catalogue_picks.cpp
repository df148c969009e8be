// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <span>
#include <string>

#include "design/catalogues.h"
#include "design/option_displays.h"
#include "design/outcomes.h"
#include "design/selection_handlers.h"
#include "fields/field_table.h"
#include "fields/reading.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace design {

namespace form1 = fields::form1;

using fields::Outcome;
using fields::readCurrency;
using fields::Reader;

namespace {

// Looks the selected row up by its full text. An unknown row or a description row, which has no
// value, yields no writes, so the field keeps what it held.
Outcome dragCoefficient(const Reader& form, fields::ControlName list, fields::ControlName field) {
    const std::string row = form.text(list);
    const auto found = std::ranges::find(kDragRows, row, &DragRow::row);
    if (found == kDragRows.end() || found->value.empty()) return {};
    return writing({fields::setText(field, str(found->value))});
}

}  // namespace

// Derives both tips from the combos' present texts and writes nothing else, so unlike
// onCoefficientPicked() it leaves wind speed and region alone.
fields::Writes comboTips(const Reader& form) {
    fields::Writes writes;
    const struct {
        fields::ControlName combo;
        std::span<const TextTip> tips;
    } combos[] = {{form1::kWindCoefficient, kTerrainTips},
                  {form1::kStructuralHeight, kConstructiveHeights}};
    for (const auto& [combo, tips] : combos) {
        const auto found = std::ranges::find(tips, form.text(combo), &TextTip::text);
        // A text without a table row gets no write, and the combo keeps its earlier tip.
        if (found != tips.end()) writes.push_back(fields::setToolTip(combo, str(found->tip)));
    }
    return writes;
}

// A new coefficient also sets the region back to the first one. The speed comes from the first
// column of the coefficient's row, so region and speed agree again.
Outcome onCoefficientPicked(const Reader& form) {
    const std::string k = form.text(form1::kWindCoefficient);
    const auto tip = std::ranges::find(kTerrainTips, k, &TextTip::text);
    const auto speeds = std::ranges::find(kWindSpeeds, k, &WindSpeedRow::coefficient);
    // Both tables must know the coefficient; otherwise none of the three fields changes.
    if (tip == kTerrainTips.end() || speeds == kWindSpeeds.end()) return {};
    return writing({
        fields::setToolTip(form1::kWindCoefficient, str(tip->tip)),
        fields::setText(form1::kWindSpeed, numeric::IntegerToText(speeds->speeds.front())),
        fields::setText(form1::kWindRegion, str(kWindRegions.front())),
    });
}

Outcome onWindRegionPicked(const Reader& form) {
    numeric::Currency k;
    numeric::Currency region;
    try {
        // The coefficient is read first, so when neither text can be read the refusal is about the
        // coefficient.
        k = readCurrency(form, form1::kWindCoefficient);
        region = readCurrency(form, form1::kWindRegion);
    } catch (const numeric::Failure& failure) {
        return refusing(failure);
    }
    numeric::Currency speed;
    // Here the row is found by the number k, whereas onCoefficientPicked() compares the item's
    // text.
    const auto row = std::ranges::find(kWindSpeeds, k, &WindSpeedRow::k);
    if (row != kWindSpeeds.end()) {
        for (std::size_t column = 0; column < row->speeds.size(); ++column) {
            // Columns count from 0 and regions from 1, so region 3 takes speeds[2]. A region such
            // as 2,5 equals no column.
            if (region == numeric::Currency::fromWhole(static_cast<std::int64_t>(column) + 1)) {
                speed = numeric::Currency::fromWhole(row->speeds[column]);
            }
        }
    }
    // The speed is written even when no row or column matched; it then still has its
    // default-constructed value.
    return writing({fields::setText(form1::kWindSpeed, numeric::CurrencyToText(speed))});
}

Outcome onContactWireCountPicked(const Reader& form) {
    return writing({fields::setText(form1::kWireCountShown, form.text(form1::kContactWires))});
}

Outcome onConstructiveHeightPicked(const Reader& form) {
    const std::string height = form.text(form1::kStructuralHeight);
    const auto found = std::ranges::find(kConstructiveHeights, height, &TextTip::text);
    if (found == kConstructiveHeights.end()) return {};
    return writing({fields::setToolTip(form1::kStructuralHeight, str(found->tip))});
}

Outcome onWirePicked(const Reader& form) {
    numeric::Currency share;
    try {
        // Read before the wire is looked at, so a share that cannot be read refuses every pick,
        // including a contact wire, which makes no use of it.
        share = readCurrency(form, form1::kTensionShare);
    } catch (const numeric::Failure& failure) {
        return refusing(failure);
    }
    const std::string name = form.text(form1::kWireList);
    Outcome outcome = writing({fields::setText(form1::kWirePlus, "+")});
    fields::Writes& writes = outcome.writes;
    // Only a messenger in semi-compensated suspension changes this. Every other pick writes the
    // default-constructed value to kTensionInWind at the end.
    numeric::Currency windTension;

    const auto wire = std::ranges::find(kWires, name, &WireRow::name);
    // A heading or an unknown name takes neither branch: only the plus sign and the wind tension
    // are written, and the data of wires picked earlier stay.
    if (wire != kWires.end() && wire->kind == WireKind::ContactWire) {
        writes.push_back(fields::setText(form1::kContactHeight, str(wire->size)));
        writes.push_back(fields::setText(form1::kContactWeight, str(wire->weight)));
        writes.push_back(fields::setText(form1::kContactTension, str(wire->tension)));
        writes.push_back(fields::setText(form1::kContactWidth, str(wire->width)));
        writes.push_back(fields::setText(form1::kContactWireName, name));
    } else if (wire != kWires.end() && wire->kind == WireKind::Messenger) {
        writes.push_back(fields::setText(form1::kMessengerDiameter, str(wire->size)));
        writes.push_back(fields::setText(form1::kMessengerWeight, str(wire->weight)));
        writes.push_back(fields::setText(form1::kMessengerName, name));
        // Each messenger in kWires needs a row of the same name in kMessengerTensions, because the
        // row found is used directly.
        const auto tension = std::ranges::find(kMessengerTensions, name, &MessengerTension::name);
        if (form.selected(form1::kCompensated)) {
            writes.push_back(fields::setText(form1::kMessengerTension, str(tension->compensated)));
        }
        if (form.selected(form1::kSemiCompensated)) {
            writes.push_back(
                fields::setText(form1::kMessengerTension, str(tension->semiCompensated)));
            // The part of Tmax that applies in maximum wind: a share of 0,75 and a Tmax of 1600
            // give 1200.
            windTension = share * tension->maxTension;
        }
    }
    writes.push_back(fields::setText(form1::kTensionInWind, numeric::CurrencyToText(windTension)));
    return outcome;
}

Outcome onSupportDeflectionPicked(const Reader& form) {
    const std::string row = form.text(form1::kDeflectionList);
    const auto found = std::ranges::find(kSupportDeflections, row, &SupportDeflection::row);
    // Without a matching row both deflections stay as they are, so the pair never mixes two rows.
    if (found == kSupportDeflections.end()) return {};
    return writing({
        fields::setText(form1::kContactDeflection, str(found->atContactWire)),
        fields::setText(form1::kMessengerDeflection, str(found->atMessenger)),
    });
}

Outcome onContactWireDragPicked(const Reader& form) {
    return dragCoefficient(form, form1::kContactDragList, form1::kContactDrag);
}

Outcome onMessengerDragPicked(const Reader& form) {
    return dragCoefficient(form, form1::kMessengerDragList, form1::kMessengerDrag);
}

Outcome onTensionSharePicked(const Reader& form) {
    const std::string row = form.text(form1::kTensionShareList);
    const auto found = std::ranges::find(kTensionFractions, row, &TensionFraction::row);
    // Material headings have no share and change nothing. Otherwise percent and share come from
    // one row and so stay in step.
    if (found == kTensionFractions.end() || found->share.empty()) return {};
    // This handler leaves kTensionInWind as it was; onWirePicked() reads the share when it
    // computes that tension.
    return writing({
        fields::setText(form1::kTensionPercent, str(found->percent)),
        fields::setText(form1::kTensionShare, str(found->share)),
    });
}

}  // namespace design
