// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextDocument>
#include <memory>

#include "pdfreport/report_document.h"

class QPaintDevice;

namespace pdfreport {

// The document's text for a device, set in a column of `width` device pixels:
// the title block; the report's lines with headings, formulas in a monospace
// font (made smaller where one would not fit on its line) and the
// recommendation standing out. The span table and its chart are set on pages
// of their own (span_table_pages.h).
std::unique_ptr<QTextDocument> textDocument(const ReportDocument& document, QPaintDevice& device,
                                            qreal width);

}  // namespace pdfreport
