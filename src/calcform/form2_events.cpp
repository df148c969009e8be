// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>
#include <utility>

#include "calcform/calculation_form.h"
#include "fields/field_table.h"
#include "formkit/controls.h"
#include "span/span.h"

namespace calcform {

void CalculationForm::connectEvents() {
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    const auto option = [this](const char* name) {
        return findChild<formkit::OptionButton*>(QString::fromLatin1(name));
    };

    for (const span::Step step : {span::Step::Preliminary, span::Step::WithMessenger,
                                  span::Step::IceLoads, span::Step::Check}) {
        connect(button(fields::ownNameOf(span::buttonOf(step))), &QPushButton::clicked, this,
                [this, step] { calculate(step); });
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

    connect(option("Option1"), &formkit::OptionButton::selected, this,
            [this] { selectLocation(Location::Station); });
    connect(option("Option2"), &formkit::OptionButton::selected, this,
            [this] { selectLocation(Location::Haul); });
}

}  // namespace calcform
