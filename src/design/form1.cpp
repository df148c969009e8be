// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/form1.h"

#include <QScreen>

#include "common/form_window.h"
#include "common/launches.h"
#include "common/outcome_message.h"
#include "design/form1_layout.h"
#include "design/outcomes.h"
#include "design/validation.h"
#include "fields/field_table.h"
#include "formkit/access.h"
#include "platform/services.h"
#include "platform/window.h"

namespace design {

namespace form1 = fields::form1;

namespace {

// What the load sets after the lists are filled. Selecting each option runs
// its handler, so the initial values of the options' fields come from the
// catalogues; the last writes repeat what those handlers have done.
fields::Writes loadSettings() {
    using fields::setEnabled;
    using fields::setSelected;
    // Applied in this order. The tooltip, visibility and enabling writes come after the
    // selections, so they have the last word over the handlers that the selections run. With
    // kDesktopCalculator selected, startCalculator asks for the system's calculator from the
    // start.
    return {
        setEnabled(form1::kRadius, false),
        setSelected(form1::kStraight, true),
        setSelected(form1::kConsoleInsulator, true),
        setSelected(form1::kFullWind, true),
        setSelected(form1::kZigzagsOpposite, true),
        setSelected(form1::kCompensated, true),
        setSelected(form1::kContactDragShown, true),
        setSelected(form1::kDesktopCalculator, true),
        fields::setToolTip(form1::kStructuralHeight, "При одном контактном проводе"),
        fields::setVisible(form1::kMessengerDragList, false),
        setEnabled(form1::kTensionInWind, false),
        setEnabled(form1::kTensionShareList, false),
        setEnabled(form1::kTensionPercent, false),
    };
}

}  // namespace

Form1::Form1(formkit::Forms& forms, platform::Services& services,
             std::function<void()> showCalculationForm, QWidget* parent)
    : QWidget(parent),
      forms_(forms),
      services_(services),
      showCalculationForm_(std::move(showCalculationForm)) {
    common::setUpFormWindow(*this, "Form1", kFormWidthTwips, kFormHeightTwips);

    createControls();
    forms_.add(*this);
    connectSelections();
    connectCommands();
    load();
    move(screen()->availableGeometry().center() - rect().center());
}

void Form1::DisableXbutton() { platform::removeCloseCommand(*this); }

// The lists are filled before the settings are applied. kWirePlus starts empty and gets its "+"
// from onWirePicked.
void Form1::load() {
    DisableXbutton();
    forms_.apply({fields::setText(form1::kWirePlus, "")});
    fillLists();
    forms_.apply(loadSettings());
}

// A refusal is shown as a message and the calculation form stays unopened. The callback is called
// without a check, so the constructor must be given a non-empty function.
void Form1::calculate() {
    if (const auto refusal = checkDesignData(forms_)) {
        common::applyOutcome(forms_, refusing(*refusal), services_.messages);
        return;
    }
    showCalculationForm_();
}

void Form1::exitProgram() { services_.exit(); }

void Form1::startCalculator() {
    common::startCalculator(services_, forms_.selected(form1::kDesktopCalculator));
}

void Form1::openHelp() { common::openHelp(services_); }

}  // namespace design
