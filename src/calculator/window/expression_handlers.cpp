// The handlers that build, clear and calculate the expression.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "calculator/window/calculator_form.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "numeric/conversions.h"

namespace calculator {

void CalculatorForm::insertAtCaret(const QString& item) {
    // The item goes between two blanks before the selection, which stays in the text.
    QTextCursor cursor = expression_->textCursor();
    cursor.setPosition(cursor.selectionStart());
    cursor.insertText(QLatin1Char(' ') + item + QLatin1Char(' '));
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
