#include <algorithm>
#include <string>

#include "design/catalogues.h"
#include "design/field_messages.h"
#include "design/outcomes.h"
#include "design/selection_handlers.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace design {

using fields::Outcome;
using fields::Reader;

namespace {

numeric::Currency readCurrency(const Reader& form, const char* control) {
    try {
        return numeric::TextToCurrency(form.text(control));
    } catch (const numeric::Failure& failure) {
        throw failure.inField(control);
    }
}

Outcome dragCoefficient(const Reader& form, const char* list, const char* field) {
    const std::string row = form.text(list);
    const auto found = std::ranges::find(kDragRows, row, &DragRow::row);
    if (found == kDragRows.end() || found->value.empty()) return {};
    return writing({fields::setText(field, str(found->value))});
}

}  // namespace

Outcome onCoefficientPicked(const Reader& form) {
    const std::string k = form.text("Form1.Combo1");
    const auto tip = std::ranges::find(kTerrainTips, k, &TextTip::text);
    const auto speeds = std::ranges::find(kWindSpeeds, k, &WindSpeedRow::coefficient);
    if (tip == kTerrainTips.end() || speeds == kWindSpeeds.end()) return {};
    return writing({
        fields::setToolTip("Form1.Combo1", str(tip->tip)),
        fields::setText("Form1.V", numeric::IntegerToText(speeds->speeds.front())),
        fields::setText("Form1.Combo2", str(kWindRegions.front())),
    });
}

Outcome onWindRegionPicked(const Reader& form) {
    numeric::Currency k;
    numeric::Currency region;
    try {
        k = readCurrency(form, "Form1.Combo1");
        region = readCurrency(form, "Form1.Combo2");
    } catch (const numeric::Failure& failure) {
        return refusing(failureMessage(failure));
    }
    numeric::Currency speed;
    const auto row = std::ranges::find(kWindSpeeds, k, &WindSpeedRow::k);
    if (row != kWindSpeeds.end()) {
        for (std::size_t column = 0; column < row->speeds.size(); ++column) {
            if (region == numeric::Currency::fromWhole(static_cast<std::int64_t>(column) + 1)) {
                speed = numeric::Currency::fromWhole(row->speeds[column]);
            }
        }
    }
    return writing({fields::setText("Form1.V", numeric::CurrencyToText(speed))});
}

Outcome onContactWireCountPicked(const Reader& form) {
    return writing({fields::setText("Form1.Label25", form.text("Form1.Combo3"))});
}

Outcome onConstructiveHeightPicked(const Reader& form) {
    const std::string height = form.text("Form1.Combo4");
    const auto found = std::ranges::find(kConstructiveHeights, height, &TextTip::text);
    if (found == kConstructiveHeights.end()) return {};
    return writing({fields::setToolTip("Form1.Combo4", str(found->tip))});
}

Outcome onWirePicked(const Reader& form) {
    numeric::Currency share;
    try {
        share = readCurrency(form, "Form1.Text18");
    } catch (const numeric::Failure& failure) {
        return refusing(failureMessage(failure));
    }
    const std::string name = form.text("Form1.List1");
    Outcome outcome = writing({fields::setText("Form1.Label23", "+")});
    fields::Writes& writes = outcome.writes;
    numeric::Currency windTension;

    const auto wire = std::ranges::find(kWires, name, &WireRow::name);
    if (wire != kWires.end() && wire->kind == WireKind::ContactWire) {
        writes.push_back(fields::setText("Form1.Text1", str(wire->size)));
        writes.push_back(fields::setText("Form1.Text2", str(wire->weight)));
        writes.push_back(fields::setText("Form1.Text3", str(wire->tension)));
        writes.push_back(fields::setText("Form1.Text19", str(wire->width)));
        writes.push_back(fields::setText("Form1.Label22", name));
    } else if (wire != kWires.end() && wire->kind == WireKind::Messenger) {
        writes.push_back(fields::setText("Form1.Text4", str(wire->size)));
        writes.push_back(fields::setText("Form1.Text5", str(wire->weight)));
        writes.push_back(fields::setText("Form1.Label24", name));
        const auto tension = std::ranges::find(kMessengerTensions, name, &MessengerTension::name);
        if (form.selected("Form1.Option11")) {
            writes.push_back(fields::setText("Form1.Text6", str(tension->compensated)));
        }
        if (form.selected("Form1.Option12")) {
            writes.push_back(fields::setText("Form1.Text6", str(tension->semiCompensated)));
            windTension = share * tension->maxTension;
        }
    }
    writes.push_back(fields::setText("Form1.Text14", numeric::CurrencyToText(windTension)));
    return outcome;
}

Outcome onSupportDeflectionPicked(const Reader& form) {
    const std::string row = form.text("Form1.List2");
    const auto found = std::ranges::find(kSupportDeflections, row, &SupportDeflection::row);
    if (found == kSupportDeflections.end()) return {};
    return writing({
        fields::setText("Form1.Text9", str(found->atContactWire)),
        fields::setText("Form1.Text10", str(found->atMessenger)),
    });
}

Outcome onContactWireDragPicked(const Reader& form) {
    return dragCoefficient(form, "Form1.List3", "Form1.Text15");
}

Outcome onMessengerDragPicked(const Reader& form) {
    return dragCoefficient(form, "Form1.List4", "Form1.Text13");
}

Outcome onTensionSharePicked(const Reader& form) {
    const std::string row = form.text("Form1.List5");
    const auto found = std::ranges::find(kTensionFractions, row, &TensionFraction::row);
    if (found == kTensionFractions.end() || found->share.empty()) return {};
    return writing({
        fields::setText("Form1.Text17", str(found->percent)),
        fields::setText("Form1.Text18", str(found->share)),
    });
}

}  // namespace design
