// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/window/calculator_form.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calculator/window/form_layout.h"
#include "calculator/window/memory_slot_label.h"
#include "common/program_icon.h"
#include "formkit/controls.h"
#include "platform/installed_layout.h"
#include "platform/shell.h"

namespace calculator {
namespace {

// Looks a control up by type and object name among all descendants of the form. The assertion
// stops a debug build on a wrong name or type; callers use the pointer unchecked, so a renamed
// control must be renamed here too.
template <typename Control>
Control* controlNamed(const QWidget& form, const QString& name) {
    auto* control = form.findChild<Control*>(name);
    Q_ASSERT_X(control, "CalculatorForm", qPrintable(name));
    return control;
}

QPushButton* buttonNamed(const QWidget& form, const QString& name) {
    return controlNamed<QPushButton>(form, name);
}

}  // namespace

// Keeps a reference to the services, which must outlive the form because the button handlers use
// them long after construction.
CalculatorForm::CalculatorForm(platform::Services& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Numrik"));
    setWindowIcon(common::numrikIcon());
    // Without tracking, move events would arrive only while a mouse button is held, and hovering
    // could not move the focus.
    setMouseTracking(true);
    // Must come before the lookups below, which search the children made here.
    createControls(*this);

    operations_ = controlNamed<formkit::ListBox>(*this, QStringLiteral("lstOp"));
    expression_ = controlNamed<QPlainTextEdit>(*this, QStringLiteral("txtExpression"));
    result_ = controlNamed<QLineEdit>(*this, QStringLiteral("Text1"));
    // Slots count from 0 but labels from 1: slots_[0] is "Label1" and slots_[5] is "Label6".
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = controlNamed<MemorySlotLabel>(*this, QStringLiteral("Label%1").arg(i + 1));
    }
    // The filter sees key presses before the box does, so Enter calculates instead of breaking the
    // line.
    expression_->installEventFilter(this);
    connectCommands();
    connectMemorySlots();
}

// Also empty after a conversion that failed, since the evaluator then clears its postfix text.
QString CalculatorForm::postfix() const { return QString::fromStdString(evaluator_.Postfix()); }

void CalculatorForm::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a control that ignores them arrive here too; they are not the form's.
    if (!childAt(event->position().toPoint())) expression_->setFocus();
    QWidget::mouseMoveEvent(event);
}

void CalculatorForm::connectCommands() {
    connect(buttonNamed(*this, QStringLiteral("cmdOp")), &QPushButton::clicked, this,
            &CalculatorForm::insertSelectedOperation);
    // The signal's item argument is dropped; the handler reads the list's current text, as it does
    // for the button.
    connect(operations_, &QListWidget::itemDoubleClicked, this,
            &CalculatorForm::insertSelectedOperation);
    connect(buttonNamed(*this, QStringLiteral("cmdCalc")), &QPushButton::clicked, this,
            &CalculatorForm::calculate);
    connect(buttonNamed(*this, QStringLiteral("Command1")), &QPushButton::clicked, this,
            &CalculatorForm::clearExpression);
    connect(buttonNamed(*this, QStringLiteral("Command2")), &QPushButton::clicked, this,
            &CalculatorForm::clearSlots);
    connect(buttonNamed(*this, QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { services_.exit(); });
    connect(buttonNamed(*this, QStringLiteral("Command4")), &QPushButton::clicked, this,
            &CalculatorForm::openHelp);
}

void CalculatorForm::connectMemorySlots() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // The index is captured by value because the loop variable is gone when a click arrives;
        // "c3" stores into slot 2, which "Label3" recalls.
        connect(buttonNamed(*this, QStringLiteral("c%1").arg(i + 1)), &QPushButton::clicked, this,
                [this, i] { storeResult(i); });
        connect(slots_[i], &formkit::ClickLabel::clicked, this, [this, i] { recallSlot(i); });
    }
}

void CalculatorForm::openHelp() {
    services_.shell.open(platform::helpFile(services_.programFolder, QStringLiteral("Numrik.html")),
                         platform::WindowState::Maximized);
}

}  // namespace calculator
