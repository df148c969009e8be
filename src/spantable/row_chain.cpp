#include "spantable/row_chain.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "design/catalogues.h"
#include "design/selection_handlers.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"
#include "span/span.h"

namespace spantable {

namespace {

// Every field the four steps write, cleared at the start of a row so that no
// step reads a result of another row or one typed over on the calculation form.
constexpr std::array<std::string_view, 16> kResultFields{
    "Form2.Text13", "Form2.Text14", "Form2.Text18", "Form2.Text19",  "Form2.Text17", "Form2.Text1",
    "Form2.Text21", "Form2.Text20", "Form2.Text22", "Form2.Text3",   "Form2.Text4",  "Form2.Text5",
    "Form2.Text8",  "Form2.Text9",  "Form2.Text10", "Form2.Label11",
};

constexpr std::string_view kDeflectionList = "Form1.List2";
constexpr std::string_view kArithmeticPrefix = "Ошибка вычисления: ";
constexpr std::string_view kStepSuffix = " при вычислении ";
// A field's caption in a message, and the place after it.
constexpr std::string_view kFieldCaption = "«";
constexpr std::string_view kFieldPlace = "» (";
constexpr std::string_view kEmptyField = " не заполнено";

// The failure's wording without what a cell has no room for: the step in which an
// operation failed ("отрицательное значение под корнем"), the place of a field that
// holds no number and its text ("не число в поле «R кривой, м»").
std::string reason(std::string message) {
    if (message.starts_with(kArithmeticPrefix)) {
        message.erase(0, kArithmeticPrefix.size());
        if (const std::size_t step = message.find(kStepSuffix); step != std::string::npos)
            message.erase(step);
    } else if (const std::size_t place = message.find(kFieldPlace); place != std::string::npos) {
        const bool empty = message.ends_with(kEmptyField);
        message =
            (empty ? "поле " : "не число в поле ") +
            message.substr(message.find(kFieldCaption), place + 2 - message.find(kFieldCaption)) +
            (empty ? std::string(kEmptyField) : std::string());
    }
    std::ranges::replace(message, ';', ',');
    return message;
}

// Runs one step on the row and keeps its results for the next steps.
fields::Outcome press(OverlayReader& row, fields::Outcome (*step)(const fields::Reader&)) {
    fields::Outcome outcome = step(row);
    row.apply(outcome.writes);
    return outcome;
}

std::optional<numeric::Currency> valueOf(const std::string& text) {
    try {
        return numeric::TextToCurrency(text);
    } catch (const numeric::Failure&) {
        return std::nullopt;
    }
}

}  // namespace

void enterRadius(OverlayReader& row, const Radius& radius) {
    for (const design::TrackProfile& profile : design::kTrackProfiles)
        row.setSelected(profile.option, profile.curve != radius.straight);
    row.apply(design::onTrackProfileSelected(row).writes);
    if (!radius.straight) row.setText("Form1.Text7", radius.typed);
}

void enterSpeed(OverlayReader& row, const Speed& speed, const DeflectionChoice& deflections) {
    row.setText("Form1.V", speed.typed);
    row.setText(kDeflectionList, deflections.row->row);
    row.apply(design::onSupportDeflectionPicked(row).writes);
}

RowSpans pressTheFourButtons(OverlayReader& row) {
    for (std::string_view field : kResultFields) row.setText(field, {});
    const fields::Outcome preliminary = press(row, span::preliminary);
    const fields::Outcome withMessenger = press(row, span::withMessenger);
    const fields::Outcome iceLoads = press(row, span::iceLoads);
    const fields::Outcome check = press(row, span::check);

    RowSpans spans;
    spans.withoutMessenger =
        preliminary.message ? reason(*preliminary.message) : row.text("Form2.Text14");
    const std::optional<std::string>& withFailure =
        preliminary.message ? preliminary.message : withMessenger.message;
    spans.withMessenger = withFailure ? reason(*withFailure) : row.text("Form2.Text22");
    // The check writes its span before it reads the span with the messenger.
    const std::string clearance = row.text("Form2.Text10");
    const std::optional<std::string>& clearanceFailure =
        iceLoads.message ? iceLoads.message : check.message;
    spans.clearance =
        !iceLoads.message && !clearance.empty() ? clearance : reason(*clearanceFailure);
    if (withFailure) {
        spans.recommended = spans.withMessenger;
    } else if (clearance.empty() || iceLoads.message) {
        spans.recommended = spans.clearance;
    } else {
        // As the check's recommendation: the span with the messenger when it is the smaller,
        // the span by the clearance otherwise.
        const std::optional<numeric::Currency> with = valueOf(spans.withMessenger);
        const std::optional<numeric::Currency> byClearance = valueOf(clearance);
        spans.recommended =
            with && byClearance && *with < *byClearance ? spans.withMessenger : clearance;
        spans.recommendedIsNumber = true;
    }
    return spans;
}

}  // namespace spantable
