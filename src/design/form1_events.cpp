// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>

#include "common/outcome_message.h"
#include "design/form1.h"
#include "design/selection_handlers.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "platform/services.h"

namespace design {

namespace {

using Handler = fields::Outcome (*)(const fields::Reader&);

// The handler is a plain function pointer that receives just a reader, so it cannot write to a
// form itself; everything it wants changed comes back in its Outcome.
struct Selection {
    const char* control;
    Handler handler;
};

// The event of each list, combo box and option button and its handler.
constexpr Selection kSelections[] = {
    {"Combo1", onCoefficientPicked},
    {"Combo2", onWindRegionPicked},
    {"Combo3", onContactWireCountPicked},
    {"Combo4", onConstructiveHeightPicked},
    {"List1", onWirePicked},
    {"List2", onSupportDeflectionPicked},
    {"List3", onContactWireDragPicked},
    {"List4", onMessengerDragPicked},
    {"List5", onTensionSharePicked},
    {"Option1", onTrackProfileSelected},
    {"Option2", onTrackProfileSelected},
    {"Option3", onInsulatorsSelected},
    {"Option4", onInsulatorsSelected},
    {"Option5", onInsulatorsSelected},
    {"Option6", onInsulatorsSelected},
    {"Option9", onZigzagDirectionSelected},
    {"Option10", onZigzagDirectionSelected},
    {"Option11", onSuspensionTypeSelected},
    {"Option12", onSuspensionTypeSelected},
    {"Option13", onDragListSelected},
    {"Option14", onDragListSelected},
};

struct Command {
    const char* control;
    void (Form1::*action)();
};

}  // namespace

// Controls are looked up by object name, so they must exist before this runs. The type of the
// control decides which signal is connected; a name that finds none of the three types gets no
// connection.
void Form1::connectSelections() {
    for (const Selection& selection : kSelections) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(selection.control));
        // The handler pointer is copied into the lambda, which outlives the loop. At each event
        // the handler first reads the fields as they are then, and its outcome is applied
        // afterwards to the same forms_.
        const auto run = [this, handler = selection.handler] {
            common::applyOutcome(forms_, handler(forms_), services_.messages);
        };
        // Passing this as the context object ends the connection when the form is destroyed, so
        // the captured pointer is not used after that.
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
        {"Command1", &Form1::exitProgram},
        {"Command2", &Form1::startCalculator},
        {"Command3", &Form1::openHelp},
        {"Command4", &Form1::calculate},
    };
    // The actions take no arguments; Qt drops the checked flag that clicked carries.
    for (const Command& command : commands) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(command.control));
        connect(button, &QPushButton::clicked, this, command.action);
    }
}

}  // namespace design
