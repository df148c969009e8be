// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/calculation_form.h"

#include "calcform/calculation_menu.h"
#include "calcform/form2_layout.h"
#include "common/form_window.h"
#include "common/launches.h"
#include "common/outcome_message.h"
#include "fields/field_table.h"
#include "formkit/access.h"
#include "platform/services.h"
#include "platform/window.h"

namespace calcform {

namespace form2 = fields::form2;

CalculationForm::CalculationForm(formkit::Forms& forms, platform::Services& services,
                                 QWidget* parent)
    : QWidget(parent), forms_(forms), services_(services) {
    common::setUpFormWindow(*this, "Form2", kFormWidthTwips, kFormHeightTwips);

    // The order matters: connectEvents finds the controls by name, so they must exist by then, and
    // load works through forms_, so the form must be registered. load also relies on the
    // connections, because selecting an option there has to reach selectLocation.
    createControls();
    addCalculationMenu(*this);
    connectEvents();
    forms_.add(*this);
    load();
}

void CalculationForm::DisableXbutton() { platform::removeCloseCommand(*this); }

void CalculationForm::load() {
    DisableXbutton();
    // Selecting "перегон" raises its event, which applies the haul rule to Text7.
    forms_.apply({fields::setSelected(form2::kHaul, true)});
    forms_.apply({
        fields::setEnabled(form2::kWithMessengerButton, false),
        fields::setEnabled(form2::kCheckButton, false),
        fields::setSelected(form2::kReportAsDoc, true),
        fields::setSelected(form2::kDesktopCalculator, true),
    });
}

void CalculationForm::setReportConfirmation(std::function<bool()> confirm) {
    confirmReport_ = std::move(confirm);
}

// Runs one step on the values the forms hold now. `calculated` is emitted after the outcome has
// been applied, and not at all when the step wrote nothing, for example when it ended with only a
// message.
void CalculationForm::calculate(span::Step step) {
    const fields::Outcome outcome = span::run(step, forms_);
    common::applyOutcome(forms_, outcome, services_.messages);
    if (!outcome.writes.empty()) emit calculated(step, outcome.writes);
}

// The rule only returns the writes for the chosen location; applying them is done here.
void CalculationForm::selectLocation(Location location) {
    forms_.apply(onLocationSelected(location, forms_));
}

void CalculationForm::startCalculator() {
    common::startCalculator(services_, forms_.selected(form2::kDesktopCalculator));
}

void CalculationForm::openHelp() { common::openHelp(services_); }

void CalculationForm::goBack() {
    hide();
    // Form1 is looked up on each call and may not be registered, in which case this form is just
    // hidden.
    if (QWidget* designForm = forms_.form(QStringLiteral("Form1"))) designForm->activateWindow();
}

}  // namespace calcform
