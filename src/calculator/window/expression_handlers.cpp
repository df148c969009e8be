// The handlers that build, clear and calculate the expression.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "calculator/window/calculator_form.h"
#include "calculator/window/insertion.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "numeric/conversions.h"

namespace calculator {

void CalculatorForm::insertAtCaret(const QString& item) {
    const QString text = expression_->toPlainText();
    const int caret = expression_->textCursor().selectionStart();
    expression_->setPlainText(withInsertion(text, caret, item));
    expression_->moveCursor(QTextCursor::Start);
}

void CalculatorForm::insertSelectedOperation() {
    insertAtCaret(formkit::controlText(*operations_));
}

void CalculatorForm::calculate() {
    evaluator_.Expression(expression_->toPlainText().toStdString());
    // Evaluate reports its own failures and always returns a finite number.
    result_->setText(QString::fromStdString(numeric::DoubleToText(evaluator_.Evaluate())));
}

void CalculatorForm::clearExpression() { expression_->clear(); }

}  // namespace calculator
