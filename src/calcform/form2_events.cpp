// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>
#include <utility>

#include "calcform/calculation_form.h"
#include "fields/field_table.h"
#include "formkit/controls.h"
#include "span/span.h"

namespace calcform {

// Needs the controls already built. findChild returns nullptr when the name or the class does not
// match, and connect then only logs a warning, leaving that control without effect.
void CalculationForm::connectEvents() {
    const auto button = [this](fields::ControlName control) {
        return findChild<QPushButton*>(QString::fromLatin1(fields::ownNameOf(control)));
    };
    const auto option = [this](fields::ControlName control) {
        return findChild<formkit::OptionButton*>(QString::fromLatin1(fields::ownNameOf(control)));
    };

    for (const span::Step step : {span::Step::Preliminary, span::Step::WithMessenger,
                                  span::Step::IceLoads, span::Step::Check}) {
        // `step` is captured by value, since the loop variable is gone by the time the button is
        // pressed.
        connect(button(span::buttonOf(step)), &QPushButton::clicked, this,
                [this, step] { calculate(step); });
    }

    // Commands without arguments share one table of button and member function; a new one needs
    // only a row here.
    const std::pair<fields::ControlName, void (CalculationForm::*)()> commands[] = {
        {fields::form2::kBackButton, &CalculationForm::goBack},
        {fields::form2::kReportButton, &CalculationForm::writeReport},
        {fields::form2::kHelpButton, &CalculationForm::openHelp},
        {fields::form2::kCalculatorButton, &CalculationForm::startCalculator},
    };
    for (const auto& [control, action] : commands) {
        connect(button(control), &QPushButton::clicked, this, action);
    }

    // Uses `selected` of OptionButton, not clicked, so that a selection made by code, such as the
    // one in load(), applies the location rule too.
    connect(option(fields::form2::kStation), &formkit::OptionButton::selected, this,
            [this] { selectLocation(Location::Station); });
    connect(option(fields::form2::kHaul), &formkit::OptionButton::selected, this,
            [this] { selectLocation(Location::Haul); });
}

}  // namespace calcform
