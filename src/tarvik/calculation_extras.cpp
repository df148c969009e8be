// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/calculation_extras.h"

#include <QMenu>

#include "calcform/calculation_menu.h"
#include "layout/window/open_layout.h"
#include "spantable/window/open_table.h"
#include "tarvik/layout_in_report.h"
#include "tarvik/table_in_report.h"

namespace tarvik {

namespace {

// Ties the calculation form's menu items to the span table window, the layout window and the
// report actions, then hands back two functions through which the caller later fills a report and
// refreshes the stale looks.
void addCurrentExtras(pdfreport::ReportDocument& document, QWidget& calculationForm,
                      const fields::Reader& forms) {
    addCurrentSpanTable(document, calculationForm, forms);
    addCurrentLayout(document, calculationForm);
}

void showExtrasFreshness(QWidget& calculationForm) {
    spantable::showTableFreshness(calculationForm);
    layout::showLayoutStaleness(calculationForm);
}

}  // namespace

CalculationExtras addCalculationExtras(QAction& tableItem, QMenu& reportMenu,
                                       QWidget& calculationForm, formkit::Forms& forms,
                                       platform::Services& services,
                                       pdfreport::DocumentSource document) {
    spantable::openTableOn(tableItem, calculationForm, forms, services);
    // A null item means that only the layout window is left out; the table and the report actions
    // are still added.
    if (QAction* layoutItem = calcform::layoutMenuItem(calculationForm))
        layout::openLayoutOn(*layoutItem, calculationForm, forms, services);
    pdfreport::addReportActions(reportMenu, calculationForm, services, std::move(document));
    // Plain function pointers are enough, since both functions work from the calculation form
    // passed at each call and keep no state.
    return {&addCurrentExtras, &showExtrasFreshness};
}

}  // namespace tarvik
