// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "fields/fields.h"
#include "pdfreport/report_document.h"
#include "platform/output_failure.h"

namespace platform {
struct Services;
}

namespace pdfreport {

// The document of the report that "отчет" would write for the forms as they
// stand: its title, today's date and the report's lines. The caller adds the
// case's name, the span table and the chart when it has them.
ReportDocument reportDocument(const fields::Reader& forms);

// Writes the PDF of the current report as `path`; why it failed, on a failure.
std::optional<platform::OutputFailure> writeReportPdf(const fields::Reader& forms,
                                                      const QString& path);

// Writes the document as the PDF file `path` and hands the file to the desktop,
// as "отчет" does with the text report; a failure is told in Tarvik's message box
// instead, and nothing is opened.
void exportPdf(const ReportDocument& document, const QString& path, platform::Services& services);

}  // namespace pdfreport
