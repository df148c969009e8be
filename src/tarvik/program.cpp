#include "tarvik/program.h"

#include "calcform/calculation_form.h"
#include "design/form1.h"
#include "design/placement.h"
#include "platform/window.h"

namespace tarvik {

TarvikProgram::TarvikProgram(platform::Services& services)
    : services_(services),
      designForm_(
          std::make_unique<design::Form1>(forms_, services_, [this] { showCalculationForm(); })) {}

TarvikProgram::~TarvikProgram() = default;

void TarvikProgram::show() { designForm_->show(); }

void TarvikProgram::showCalculationForm() {
    if (!calculationForm_) {
        calculationForm_ = std::make_unique<calcform::CalculationForm>(forms_, services_);
        design::placeBesideDesignForm(*designForm_, *calculationForm_);
    }
    platform::showInFront(*calculationForm_);
}

}  // namespace tarvik
