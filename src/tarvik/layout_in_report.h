// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/layout.h"
#include "pdfreport/report_document.h"

class QWidget;

namespace tarvik {

// The report's section "Раскладка опор" of a layout: the summary line, the
// table of supports as the window's grid writes it, and the plan in strips.
pdfreport::PlanSection layoutSection(const layout::Layout& layout);

// Adds the section of the layout window of the calculation form to the
// document while its layout is current (not stale); leaves the document as it
// is otherwise.
void addCurrentLayout(pdfreport::ReportDocument& document, QWidget& calculationForm);

}  // namespace tarvik
