// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <memory>

#include "formkit/access.h"
#include "platform/services.h"
#include "tarvik/calculation_extras.h"
#include "tarvik/design_cases.h"

class QAction;
class QMenu;
class QWidget;

namespace pdfreport {
struct ReportDocument;
}
namespace calcform {
class CalculationForm;
}
namespace design {
class Form1;
}
namespace feedback {
class FieldFeedback;
}

// The composition root of Tarvik: it builds both forms over one set of controls and wires
// "вычислить" of the design-data form to the calculation form. Neither form knows the other.
namespace tarvik {

// The recent cases and file dialogs of a program given none.
struct OwnCaseServices;

// Tarvik's windows: the design-data form from the start, and the calculation
// form, created at the first successful "вычислить" and kept until the end.
class TarvikProgram {
public:
    // Without `caseServices` the recent-cases list lives in memory only and
    // no file dialog opens (tests, the batch tool); the program passes the
    // user's settings and the desktop's dialogs.
    explicit TarvikProgram(platform::Services& services, CaseServices* caseServices = nullptr);
    ~TarvikProgram();
    TarvikProgram(const TarvikProgram&) = delete;
    TarvikProgram& operator=(const TarvikProgram&) = delete;

    // Shows the design-data form (centred on the screen).
    void show();

    // Does what "вычислить" of the design-data form does (the same check of the
    // data, the same message, the same calculation form) and, once the
    // calculation form shows, opens the span table as its "Таблица пролетов…" does.
    void openSpanTable();
    // The same for the layout window and its "Раскладка опор…".
    void openLayout();

    // The report as a document for the forms as they stand, with the span table
    // and its chart, and the support layout, each when it was computed from the
    // data as they stand.
    pdfreport::ReportDocument reportDocument();

    formkit::Forms& forms() noexcept { return forms_; }
    const formkit::Forms& forms() const noexcept { return forms_; }
    design::Form1& designForm() noexcept { return *designForm_; }
    // nullptr until the first successful "вычислить".
    calcform::CalculationForm* calculationForm() noexcept { return calculationForm_.get(); }
    // The design case both forms hold, and the commands of the menu "Файл".
    DesignCases& cases() noexcept { return *cases_; }

    // Before a report of any kind: with a result older than its data the user is asked
    // whether to write it all the same. True when it may be written.
    bool confirmReport();

private:
    // Creates the calculation form on first use, beside the design-data form,
    // and shows it without blocking the design-data form.
    void showCalculationForm();
    // "вычислить", then the calculation form's menu item when the form shows.
    void openAfterCalculating(QAction* (*itemOf)(const QWidget& form));
    static QMenu& addReportMenu(QWidget& calculationForm);
    // "выход" of the design-data form and "Выход" of its menu: the question
    // about unsaved changes first.
    void exitProgram();

    platform::Services& services_;
    // The design-data form's services: its exit asks about the case first.
    platform::Services designServices_;
    formkit::Forms forms_;
    std::unique_ptr<feedback::FieldFeedback> feedback_;
    std::unique_ptr<OwnCaseServices> ownCaseServices_;
    std::unique_ptr<design::Form1> designForm_;
    std::unique_ptr<DesignCases> cases_;
    QList<QAction*> fileShortcuts_;
    std::unique_ptr<calcform::CalculationForm> calculationForm_;
    // From the calculation form's extras; nullptr without them.
    CalculationExtras extras_;
    // How often a successful "вычислить" has shown the calculation form.
    int calculationFormShows_ = 0;
};

}  // namespace tarvik
