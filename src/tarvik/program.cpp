// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/program.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "calcform/calculation_form.h"
#include "calcform/calculation_menu.h"
#include "design/form1.h"
#include "design/placement.h"
#include "feedback/field_feedback.h"
#include "fields/field_table.h"
#include "formkit/menu_bar.h"
#include "pdfreport/forms_pdf.h"
#include "platform/case_files.h"
#include "platform/services.h"
#include "platform/window.h"
#include "tarvik/calculation_extras.h"
#include "tarvik/file_menu.h"
#include "wording/message_box.h"
#include "wording/questions.h"

namespace tarvik {

// Where a program without the user's settings keeps its recent cases: in
// memory for its run. No dialog opens either: every choice is cancelled.
struct OwnCaseServices : cases::RecentCasesStore, platform::CaseFileChooser {
    std::vector<std::string> load() override { return kept; }
    void save(const std::vector<std::string>& paths) override { kept = paths; }
    std::optional<QString> fileToOpen(QWidget&) override { return std::nullopt; }
    std::optional<QString> fileToSave(QWidget&, const QString&) override { return std::nullopt; }

    std::vector<std::string> kept;
    // Both references point at this very object, so a copy would still refer to the original. The
    // program holds it by unique_ptr, which keeps its address fixed.
    CaseServices services{*this, *this};
};

// forms_ is declared before feedback_, so it exists when FieldFeedback takes it. DesignCases later
// copies the CaseServices, but that holds references: the store and the file chooser behind them
// must outlive the program.
TarvikProgram::TarvikProgram(platform::Services& services, CaseServices* caseServices)
    : services_(services),
      designServices_(services),
      feedback_(std::make_unique<feedback::FieldFeedback>(forms_)),
      ownCaseServices_(caseServices ? nullptr : std::make_unique<OwnCaseServices>()) {
    // Only the copy gets the new exit. services_ is a reference to the caller's object, and
    // exitProgram calls its exit in the end; replacing that one would make exitProgram call
    // itself.
    designServices_.exit = [this] { exitProgram(); };
    designForm_ =
        std::make_unique<design::Form1>(forms_, designServices_, [this] { showCalculationForm(); });
    feedback_->watch(*designForm_);
    // The case keeps a reference to the design-data form, so the form is built first. Being
    // declared after it, cases_ is also destroyed before it.
    cases_ = std::make_unique<DesignCases>(
        forms_, services_.messages, caseServices ? *caseServices : ownCaseServices_->services,
        *designForm_);
    // Values restored without their change events: the marks follow them.
    cases_->onRestored([this] {
        feedback_->refresh();
        // A case can be restored before the calculation form exists, and the extras may have set
        // no callback, so both are tested.
        if (calculationForm_ && extras_.valuesRestored) extras_.valuesRestored(*calculationForm_);
    });
    QMenuBar& bar = formkit::attachMenuBar(*designForm_);
    fileShortcuts_ = addFileMenu(bar, *cases_, [this] { exitProgram(); });
    // The same menu "Расчет" as the calculation form's; on this form its span table
    // and its layout first do what "вычислить" does.
    calcform::addCalculationMenu(*designForm_);
    QObject::connect(calcform::tableMenuItem(*designForm_), &QAction::triggered, designForm_.get(),
                     [this] { openSpanTable(); });
    QObject::connect(calcform::layoutMenuItem(*designForm_), &QAction::triggered, designForm_.get(),
                     [this] { openLayout(); });
}

// Defined here because the unique_ptr members need complete types to delete, and OwnCaseServices
// is complete only in this source.
TarvikProgram::~TarvikProgram() = default;

void TarvikProgram::show() { designForm_->show(); }

void TarvikProgram::showCalculationForm() {
    if (!calculationForm_) {
        calculationForm_ = std::make_unique<calcform::CalculationForm>(forms_, services_);
        extras_ =
            addCalculationExtras(*calcform::tableMenuItem(*calculationForm_),
                                 addReportMenu(*calculationForm_), *calculationForm_, forms_,
                                 services_, [this]() -> std::optional<pdfreport::ReportDocument> {
                                     // The question comes before the report is built; an empty
                                     // result tells the extras that the user declined.
                                     if (!confirmReport()) return std::nullopt;
                                     return reportDocument();
                                 });
        feedback_->watch(*calculationForm_);
        // After the extras' own handler, which creates the layout window at its first trigger.
        QObject::connect(calcform::layoutMenuItem(*calculationForm_), &QAction::triggered,
                         calculationForm_.get(), [this] {
                             // Ctrl+N, Ctrl+O, Ctrl+S work from there as from the forms.
                             if (QWidget* layout = cases_->layoutWindowMayHaveOpened())
                                 layout->addActions(fileShortcuts_);
                         });
        QObject::connect(calculationForm_.get(), &calcform::CalculationForm::calculated,
                         feedback_.get(), &feedback::FieldFeedback::computed);
        calculationForm_->setReportConfirmation([this] { return confirmReport(); });
        calculationForm_->addActions(fileShortcuts_);
        // This comes after the extras and the feedback are in place, because taking over the
        // case's inputs runs the onRestored callback, which uses both.
        cases_->calculationFormCreated(*calculationForm_);
        design::placeBesideDesignForm(*designForm_, *calculationForm_);
    }
    platform::showInFront(*calculationForm_);
    // Counts repeated shows as well as the first, since openAfterCalculating recognises a
    // successful calculation by a changed count.
    ++calculationFormShows_;
}

void TarvikProgram::openSpanTable() { openAfterCalculating(&calcform::tableMenuItem); }

void TarvikProgram::openLayout() { openAfterCalculating(&calcform::layoutMenuItem); }

// The menu item is passed as a function, not as an action, because the calculation form that owns
// it may not exist until the click below has created it.
void TarvikProgram::openAfterCalculating(QAction* (*itemOf)(const QWidget& form)) {
    const int shownBefore = calculationFormShows_;
    designForm_
        ->findChild<QPushButton*>(
            QString::fromLatin1(fields::ownNameOf(fields::form1::kCalculateButton)))
        ->click();
    // Whether the form is visible would not tell, as it may be open from an earlier calculation.
    // With a count of 2 before the click, a success makes it 3 and the item is triggered; a
    // refused check leaves 2 and nothing opens.
    if (calculationFormShows_ != shownBefore) itemOf(*calculationForm_)->trigger();
}

pdfreport::ReportDocument TarvikProgram::reportDocument() {
    pdfreport::ReportDocument document = pdfreport::reportDocument(forms_);
    // A case without a file has no name, and caseName then stays as the forms' report set it.
    if (const std::optional<std::string> name = cases_->name())
        document.caseName = QString::fromStdString(*name);
    if (calculationForm_ && extras_.addExtrasToReport)
        extras_.addExtrasToReport(document, *calculationForm_, forms_);
    return document;
}

void TarvikProgram::exitProgram() {
    // services_ still has the caller's exit, not the replacement given to the design-data form, so
    // the question is asked once and the program then ends.
    if (cases_->mayEnd()) services_.exit();
}

// The calculation form's menu "Отчет", for the report as a PDF document and on paper.
QMenu& TarvikProgram::addReportMenu(QWidget& calculationForm) {
    QMenu* menu = formkit::attachMenuBar(calculationForm).addMenu(QStringLiteral("&Отчет"));
    menu->setObjectName(QStringLiteral("mnuReport"));
    return *menu;
}

// The question is asked only when some result is stale; otherwise the answer is true at once. Any
// answer but Yes counts as a refusal. reportDocument does not ask by itself, so its callers come
// here first when the user should decide.
bool TarvikProgram::confirmReport() {
    return !feedback_->anyStale() || wording::ask(services_.messages, wording::kReportStaleResults,
                                                  platform::Choice::YesNo) == platform::Answer::Yes;
}

}  // namespace tarvik
