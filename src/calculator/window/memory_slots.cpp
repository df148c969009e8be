// The six memory slots: store the result box's text, recall it into the
// expression, clear them all.
#include <QLineEdit>

#include "calculator/window/calculator_form.h"
#include "formkit/controls.h"

namespace calculator {

void CalculatorForm::storeResult(std::size_t slot) { slots_[slot]->setText(result_->text()); }

void CalculatorForm::recallSlot(std::size_t slot) { insertAtCaret(slots_[slot]->text()); }

void CalculatorForm::clearSlots() {
    for (formkit::ClickLabel* memory : slots_) memory->clear();
}

}  // namespace calculator
