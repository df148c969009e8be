// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers that build, clear and calculate the expression.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "calculator/window/calculator_form.h"
#include "calculator/window/failure_message.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "numeric/conversions.h"
#include "platform/messages.h"

namespace calculator {

void CalculatorForm::insertAtCaret(const QString& item) {
    // The item goes between two blanks before the selection, which stays in the text; the
    // caret follows the inserted text.
    QTextCursor cursor = expression_->textCursor();
    cursor.setPosition(cursor.selectionStart());
    cursor.insertText(QLatin1Char(' ') + item + QLatin1Char(' '));
    expression_->setTextCursor(cursor);
}

void CalculatorForm::insertSelectedOperation() {
    insertAtCaret(formkit::controlText(*operations_));
}

void CalculatorForm::calculate() {
    evaluator_.Expression(expression_->toPlainText().toStdString());
    const CExpressionEvaluator::Outcome outcome = evaluator_.Evaluate();
    if (outcome.failure) {
        const FailureMessage message = failureMessage(*outcome.failure);
        services_.messages.show(message.title, message.text, platform::MessageIcon::None);
    }
    // The value is a finite number, 0 after a failure.
    result_->setText(QString::fromStdString(numeric::DoubleToText(outcome.value)));
}

void CalculatorForm::clearExpression() { expression_->clear(); }

bool CalculatorForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == expression_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:  // the keypad's
                calculate();
                return true;
            case Qt::Key_Escape:
                clearExpression();
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace calculator
