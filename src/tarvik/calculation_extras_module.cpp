// SPDX-License-Identifier: GPL-3.0-or-later
// The library of the calculation form's extras that the desktop program opens
// on first use: one entry with C linkage, found by its name.
#include <QtGlobal>

#include "tarvik/calculation_extras.h"

extern "C" Q_DECL_EXPORT tarvik::CalculationExtras tarvikAddCalculationExtras(
    QAction& tableItem, QMenu& reportMenu, QWidget& calculationForm, formkit::Forms& forms,
    platform::Services& services, pdfreport::DocumentSource& document) {
    return tarvik::addCalculationExtras(tableItem, reportMenu, calculationForm, forms, services,
                                        std::move(document));
}
