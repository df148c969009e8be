// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>
#include <utility>

#include "calcform/calculation_form.h"
#include "formkit/controls.h"
#include "span/span.h"

namespace calcform {

// Connects the form's buttons and its two location options to the methods that do the work.
// Controls are found by object name, so createControls() must have run and the names must match
// the layout table; a name that finds nothing leaves that control without a connection.
void CalculationForm::connectEvents() {
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    const auto option = [this](const char* name) {
        return findChild<formkit::OptionButton*>(QString::fromLatin1(name));
    };

    const std::pair<const char*, span::Step> calculations[] = {
        {"Command2", span::Step::Preliminary},
        {"Command3", span::Step::WithMessenger},
        {"Command4", span::Step::IceLoads},
        {"Command5", span::Step::Check},
    };
    for (const auto& [name, step] : calculations) {
        // The step is copied into the lambda because the click comes long after the loop has
        // ended.
        connect(button(name), &QPushButton::clicked, this,
                [this, run = step] { calculate(run); });
    }

    const std::pair<const char*, void (CalculationForm::*)()> commands[] = {
        {"Command1", &CalculationForm::goBack},
        {"Command6", &CalculationForm::writeReport},
        {"Command7", &CalculationForm::openHelp},
        {"Command8", &CalculationForm::startCalculator},
    };
    for (const auto& [name, action] : commands) {
        connect(button(name), &QPushButton::clicked, this, action);
    }

    // This signal can also come from a selection made in code: load() selects "перегон" and so
    // reaches selectLocation(Location::Haul).
    connect(option("Option1"), &formkit::OptionButton::selected, this,
            [this] { selectLocation(Location::Station); });
    connect(option("Option2"), &formkit::OptionButton::selected, this,
            [this] { selectLocation(Location::Haul); });
}

}  // namespace calcform
