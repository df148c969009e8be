// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fields/fields.h"
#include "pdfreport/report_menu.h"

class QAction;
class QMenu;
class QWidget;

namespace formkit {
class Forms;
}
namespace platform {
struct Services;
}

namespace tarvik {

// Adds the span table of the calculation form and its chart, and the support
// layout, to a report, each while it is current (table_in_report.h,
// layout_in_report.h).
using AddExtrasToReport = void (*)(pdfreport::ReportDocument& document, QWidget& calculationForm,
                                   const fields::Reader& forms);

// What the program calls of its extras once they are added; nullptr each when
// the extras are missing.
struct CalculationExtras {
    AddExtrasToReport addExtrasToReport = nullptr;
    // After values were put in without their change events (a case opened,
    // "Новый"): the stale looks of the span table and the layout follow them.
    void (*valuesRestored)(QWidget& calculationForm) = nullptr;
};

// What the calculation form offers beyond its own controls, with the libraries
// that only it needs (Qt Charts, Qt SVG, Qt Print Support): `tableItem` opens the
// span table window, the form's item "Раскладка опор…" the layout window,
// `reportMenu` gets the PDF and print actions over the
// program's `document`. Called once, when the calculation form is first
// created; gives back how a report gets the span table and the layout, and how
// the span table hears of restored values. The batch tool and the tests link it directly
// (calculation_extras.cpp); the desktop program opens it from a library of its
// own at that moment (calculation_extras_loader.cpp), so that linking those
// libraries costs its start nothing.
//
// That library holds its own copy of the project's code: it reads the forms only
// through `fields::Reader` (so the program's own code reads its controls) and
// adds the table window to them, and whatever looks for its own classes among
// Qt objects (the table window of a form) runs inside it.
CalculationExtras addCalculationExtras(QAction& tableItem, QMenu& reportMenu,
                                       QWidget& calculationForm, formkit::Forms& forms,
                                       platform::Services& services,
                                       pdfreport::DocumentSource document);

}  // namespace tarvik
