#include <QPushButton>
#include <utility>

#include "calcform/calculation_form.h"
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

    const std::pair<const char*, Calculation> calculations[] = {
        {"Command2", span::preliminary},
        {"Command3", span::withMessenger},
        {"Command4", span::iceLoads},
        {"Command5", span::check},
    };
    for (const auto& [name, calculation] : calculations) {
        connect(button(name), &QPushButton::clicked, this,
                [this, run = calculation] { calculate(run); });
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
