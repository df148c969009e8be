#include "tarvik/program.h"

#include <QMenu>
#include <QMenuBar>

#include "calcform/calculation_form.h"
#include "calcform/calculation_menu.h"
#include "design/form1.h"
#include "design/placement.h"
#include "formkit/menu_bar.h"
#include "platform/window.h"
#include "tarvik/calculation_extras.h"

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
        QMenu& reportMenu = addReportMenu(*calculationForm_);
        addCalculationExtras(*calcform::tableMenuItem(*calculationForm_), reportMenu,
                             *calculationForm_, forms_, services_);
        design::placeBesideDesignForm(*designForm_, *calculationForm_);
    }
    platform::showInFront(*calculationForm_);
}

// The calculation form's menu "Отчет", for the report as a PDF document and on paper.
QMenu& TarvikProgram::addReportMenu(QWidget& calculationForm) {
    QMenu* menu = formkit::attachMenuBar(calculationForm).addMenu(QStringLiteral("Отчет"));
    menu->setObjectName(QStringLiteral("mnuReport"));
    return *menu;
}

}  // namespace tarvik
