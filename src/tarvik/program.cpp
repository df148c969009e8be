#include "tarvik/program.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "calcform/calculation_form.h"
#include "calcform/calculation_menu.h"
#include "design/form1.h"
#include "design/placement.h"
#include "formkit/menu_bar.h"
#include "pdfreport/forms_pdf.h"
#include "pdfreport/report_menu.h"
#include "platform/window.h"
#include "spantable/window/open_table.h"
#include "tarvik/table_in_report.h"

namespace tarvik {

namespace {

// "вычислить" of the design-data form, by its name inside the form.
constexpr const char* kCalculateButton = "Command4";

}  // namespace

TarvikProgram::TarvikProgram(platform::Services& services)
    : services_(services),
      designForm_(
          std::make_unique<design::Form1>(forms_, services_, [this] { showCalculationForm(); })) {}

TarvikProgram::~TarvikProgram() = default;

void TarvikProgram::show() { designForm_->show(); }

void TarvikProgram::showCalculationForm() {
    if (!calculationForm_) {
        calculationForm_ = std::make_unique<calcform::CalculationForm>(forms_, services_);
        spantable::openTableOn(*calcform::tableMenuItem(*calculationForm_), *calculationForm_,
                               forms_, services_);
        addReportMenu(*calculationForm_);
        design::placeBesideDesignForm(*designForm_, *calculationForm_);
    }
    platform::showInFront(*calculationForm_);
    ++calculationFormShows_;
}

void TarvikProgram::openSpanTable() {
    const int shownBefore = calculationFormShows_;
    designForm_->findChild<QPushButton*>(QString::fromLatin1(kCalculateButton))->click();
    if (calculationFormShows_ != shownBefore) calcform::tableMenuItem(*calculationForm_)->trigger();
}

pdfreport::ReportDocument TarvikProgram::reportDocument() {
    pdfreport::ReportDocument document = pdfreport::reportDocument(forms_);
    if (calculationForm_) addCurrentSpanTable(document, *calculationForm_, forms_);
    return document;
}

// The calculation form's menu "Отчет": the report as a PDF document and on paper.
void TarvikProgram::addReportMenu(QWidget& calculationForm) {
    QMenu* menu = formkit::attachMenuBar(calculationForm).addMenu(QStringLiteral("Отчет"));
    menu->setObjectName(QStringLiteral("mnuReport"));
    pdfreport::addReportActions(*menu, calculationForm, services_,
                                [this] { return reportDocument(); });
}

}  // namespace tarvik
