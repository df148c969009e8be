// SPDX-License-Identifier: GPL-3.0-or-later
// The six memory slots: store the result box's text, recall it into the
// expression, clear them all.
#include <QLineEdit>

#include "calculator/window/calculator_form.h"
#include "calculator/window/memory_slot_label.h"

namespace calculator {

void CalculatorForm::storeResult(std::size_t slot) { slots_[slot]->hold(result_->text()); }

void CalculatorForm::recallSlot(std::size_t slot) { insertAtCaret(slots_[slot]->text()); }

void CalculatorForm::clearSlots() {
    for (MemorySlotLabel* memory : slots_) memory->hold({});
}

}  // namespace calculator
