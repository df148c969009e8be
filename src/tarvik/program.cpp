#include "tarvik/program.h"

#include <QMenu>
#include <QMenuBar>

#include "calcform/calculation_form.h"
#include "calcform/calculation_menu.h"
#include "design/form1.h"
#include "design/placement.h"
#include "feedback/field_feedback.h"
#include "formkit/menu_bar.h"
#include "pdfreport/forms_pdf.h"
#include "pdfreport/report_menu.h"
#include "platform/services.h"
#include "platform/window.h"
#include "spantable/window/open_table.h"

namespace tarvik {

TarvikProgram::TarvikProgram(platform::Services& services)
    : services_(services),
      feedback_(std::make_unique<feedback::FieldFeedback>(forms_)),
      designForm_(
          std::make_unique<design::Form1>(forms_, services_, [this] { showCalculationForm(); })) {
    feedback_->watch(*designForm_);
}

TarvikProgram::~TarvikProgram() = default;

void TarvikProgram::show() { designForm_->show(); }

void TarvikProgram::showCalculationForm() {
    if (!calculationForm_) {
        calculationForm_ = std::make_unique<calcform::CalculationForm>(forms_, services_);
        spantable::openTableOn(*calcform::tableMenuItem(*calculationForm_), *calculationForm_,
                               forms_, services_);
        addReportMenu(*calculationForm_);
        feedback_->watch(*calculationForm_);
        QObject::connect(calculationForm_.get(), &calcform::CalculationForm::calculated,
                         feedback_.get(), &feedback::FieldFeedback::computed);
        calculationForm_->setReportConfirmation([this] { return confirmReport(); });
        design::placeBesideDesignForm(*designForm_, *calculationForm_);
    }
    platform::showInFront(*calculationForm_);
}

// The calculation form's menu "Отчет": the report as a PDF document and on paper.
void TarvikProgram::addReportMenu(QWidget& calculationForm) {
    QMenu* menu = formkit::attachMenuBar(calculationForm).addMenu(QStringLiteral("Отчет"));
    menu->setObjectName(QStringLiteral("mnuReport"));
    pdfreport::addReportActions(*menu, calculationForm, services_,
                                [this]() -> std::optional<pdfreport::ReportDocument> {
                                    if (!confirmReport()) return std::nullopt;
                                    return pdfreport::reportDocument(forms_);
                                });
}

bool TarvikProgram::confirmReport() {
    return !feedback_->anyStale() ||
           services_.messages.ask(
               QStringLiteral("сообщение"),
               QStringLiteral("Результаты не пересчитаны после изменения данных. Записать отчет?"),
               platform::Choice::YesNo) == platform::Answer::Yes;
}

}  // namespace tarvik
