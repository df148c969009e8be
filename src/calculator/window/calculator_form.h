// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "calculator/expression_evaluator.h"
#include "platform/services.h"

class QLineEdit;
class QPlainTextEdit;

namespace formkit {
class ListBox;
}  // namespace formkit

namespace calculator {

class MemorySlotLabel;

// Numrik's only window, "Form1": an expression box fed from the operation
// list and the six memory slots, the result of the last calculation, and a
// free note beside each slot. The controls keep the names the scripts use
// ("txtExpression", "lstOp", "Label3", "Text2(4)").
//
// The expression box takes several lines, but Enter in it calculates and
// Escape clears it. Every insertion puts its item between two blanks before
// the selection, replacing nothing, and leaves the caret behind the trailing
// blank with nothing selected, so that the next insertion or typing follows.
class CalculatorForm : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorForm(platform::Services& services, QWidget* parent = nullptr);

    // The postfix text of the last calculation; empty before the first.
    QString postfix() const;

protected:
    // Over the form's free surface the keyboard goes to the expression box.
    void mouseMoveEvent(QMouseEvent* event) override;
    // Enter and Escape in the expression box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCommands();
    void connectMemorySlots();

    // Expression handlers (expression_handlers.cpp).
    void insertAtCaret(const QString& item);
    void insertSelectedOperation();
    void calculate();
    void clearExpression();

    // Memory slot handlers (memory_slots.cpp); slots count from 0.
    void storeResult(std::size_t slot);
    void recallSlot(std::size_t slot);
    void clearSlots();

    void openHelp();

    platform::Services& services_;
    CExpressionEvaluator evaluator_;

    formkit::ListBox* operations_;
    QPlainTextEdit* expression_;
    QLineEdit* result_;
    std::array<MemorySlotLabel*, 6> slots_;
};

}  // namespace calculator
