// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/report.h"

#include "calcform/report_records.h"
#include "calcform/windows1251.h"

namespace calcform {

namespace {

// Builds the report by walking the record table in order, dropping records whose condition fails
// and joining the others. The text is read from the forms during the walk and converted to
// Windows-1251 once, at the end.
constexpr std::string_view kLineEnd = "\r\n";

bool holds(const Condition& condition, const fields::Reader& forms) {
    switch (condition.test) {
        case Test::Always:
            return true;
        case Test::Selected:
            return forms.selected(condition.control);
        case Test::TextIs:
            // Compares characters, not numbers: "0.0" does not match "0".
            return forms.text(condition.control) == condition.text;
        case Test::TextIsNot:
            return forms.text(condition.control) != condition.text;
    }
    return false;
}

std::string recordText(const Record& record, const fields::Reader& forms) {
    std::string text;
    for (const Item& item : record.items) {
        if (item.isField) {
            text += forms.text(item.text);
        } else {
            text += item.text;
        }
    }
    // These come before the common line end, so a record with "\r\n" here is followed by an empty
    // line.
    text += record.controlCharacters;
    text += kLineEnd;
    return text;
}

}  // namespace

std::string reportBytes(const fields::Reader& forms) {
    std::string report;
    for (const Record& record : kReportRecords) {
        if (holds(record.condition, forms)) report += recordText(record, forms);
    }
    return toWindows1251(report);
}

}  // namespace calcform
