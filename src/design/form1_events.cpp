// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>

#include "common/outcome_message.h"
#include "design/form1.h"
#include "design/selection_handlers.h"
#include "fields/field_table.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "platform/services.h"

namespace design {

namespace form1 = fields::form1;

namespace {

using Handler = fields::Outcome (*)(const fields::Reader&);

struct Selection {
    fields::ControlName control;
    Handler handler;
};

// The event of each list, combo box and option button and its handler.
constexpr Selection kSelections[] = {
    {form1::kWindCoefficient, onCoefficientPicked},
    {form1::kWindRegion, onWindRegionPicked},
    {form1::kContactWires, onContactWireCountPicked},
    {form1::kStructuralHeight, onConstructiveHeightPicked},
    {form1::kWireList, onWirePicked},
    {form1::kDeflectionList, onSupportDeflectionPicked},
    {form1::kContactDragList, onContactWireDragPicked},
    {form1::kMessengerDragList, onMessengerDragPicked},
    {form1::kTensionShareList, onTensionSharePicked},
    {form1::kStraight, onTrackProfileSelected},
    {form1::kCurve, onTrackProfileSelected},
    {form1::kConsoleInsulator, onInsulatorsSelected},
    {form1::kTwoInsulators, onInsulatorsSelected},
    {form1::kThreeInsulators, onInsulatorsSelected},
    {form1::kFourInsulators, onInsulatorsSelected},
    {form1::kZigzagsOpposite, onZigzagDirectionSelected},
    {form1::kZigzagsAlike, onZigzagDirectionSelected},
    {form1::kCompensated, onSuspensionTypeSelected},
    {form1::kSemiCompensated, onSuspensionTypeSelected},
    {form1::kContactDragShown, onDragListSelected},
    {form1::kMessengerDragShown, onDragListSelected},
};

struct Command {
    fields::ControlName control;
    void (Form1::*action)();
};

}  // namespace

void Form1::connectSelections() {
    for (const Selection& selection : kSelections) {
        QWidget* control = forms_.control(selection.control);
        const auto run = [this, handler = selection.handler] {
            common::applyOutcome(forms_, handler(forms_), services_.messages);
        };
        if (auto* combo = qobject_cast<formkit::ComboBox*>(control)) {
            connect(combo, &formkit::ComboBox::picked, this, run);
        } else if (auto* list = qobject_cast<formkit::ListBox*>(control)) {
            connect(list, &formkit::ListBox::picked, this, run);
        } else if (auto* option = qobject_cast<formkit::OptionButton*>(control)) {
            connect(option, &formkit::OptionButton::selected, this, run);
        }
    }
}

void Form1::connectCommands() {
    const Command commands[] = {
        {form1::kExitButton, &Form1::exitProgram},
        {form1::kCalculatorButton, &Form1::startCalculator},
        {form1::kHelpButton, &Form1::openHelp},
        {form1::kCalculateButton, &Form1::calculate},
    };
    for (const Command& command : commands) {
        auto* button =
            findChild<QPushButton*>(QString::fromLatin1(fields::ownNameOf(command.control)));
        connect(button, &QPushButton::clicked, this, command.action);
    }
}

}  // namespace design
