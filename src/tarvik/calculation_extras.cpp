#include "tarvik/calculation_extras.h"

#include <QMenu>

#include "formkit/access.h"
#include "pdfreport/forms_pdf.h"
#include "pdfreport/report_menu.h"
#include "spantable/window/open_table.h"

namespace tarvik {

void addCalculationExtras(QAction& tableItem, QMenu& reportMenu, QWidget& calculationForm,
                          formkit::Forms& forms, platform::Services& services) {
    spantable::openTableOn(tableItem, calculationForm, forms, services);
    pdfreport::addReportActions(reportMenu, calculationForm, services,
                                [&forms] { return pdfreport::reportDocument(forms); });
}

}  // namespace tarvik
