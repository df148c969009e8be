/*
 * Owns the two main windows and controls when they appear. The design form exists from the start
 * and receives a callback that asks for the calculation form, which is created at the first
 * request and reused later. Both work on the same forms_ and services_, so they share their field
 * values.
 */
#include "design/program.h"

#include <QScreen>

#include "calcform/calculation_form.h"
#include "calcform/calculation_menu.h"
#include "design/form1.h"
#include "design/placement.h"
#include "spantable/window/open_table.h"

namespace design {

TarvikProgram::TarvikProgram(platform::Services& services)
    : services_(services),
      designForm_(std::make_unique<Form1>(forms_, services_, [this] { showCalculationForm(); })) {}

// Defined here, where both form classes are complete, as unique_ptr needs to delete them.
TarvikProgram::~TarvikProgram() = default;

void TarvikProgram::show() { designForm_->show(); }

void TarvikProgram::showCalculationForm() {
    if (!calculationForm_) {
        calculationForm_ = std::make_unique<calcform::CalculationForm>(forms_, services_);
        spantable::openTableOn(*calcform::tableMenuItem(*calculationForm_), *calculationForm_,
                               forms_, services_);
        // Before it is shown the window has no frame of its own yet; it gets one like Form1's.
        const QSize frameMargins = designForm_->frameGeometry().size() - designForm_->size();
        const auto position =
            besideToTheRight(designForm_->frameGeometry(), calculationForm_->size() + frameMargins,
                             designForm_->screen()->availableGeometry());
        if (position) calculationForm_->move(*position);
    }
    calculationForm_->show();
    calculationForm_->raise();
}

}  // namespace design
