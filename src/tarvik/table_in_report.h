// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fields/fields.h"
#include "pdfreport/report_document.h"

class QWidget;

namespace tarvik {

// Adds the span table of the calculation form and its chart to the document
// when the table was computed from the data as the forms hold them now;
// leaves the document as it is otherwise.
void addCurrentSpanTable(pdfreport::ReportDocument& document, QWidget& calculationForm,
                         const fields::Reader& forms);

}  // namespace tarvik
