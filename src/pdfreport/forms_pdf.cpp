// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/forms_pdf.h"

#include "calcform/report.h"
#include "common/written_file.h"
#include "pdfreport/pdf_file.h"
#include "pdfreport/report_lines.h"
#include "platform/services.h"

namespace pdfreport {

ReportDocument reportDocument(const fields::Reader& forms) {
    ReportDocument document;
    document.title = QStringLiteral("Расчет длины пролета Tarvik");
    // Taken when the document is built, so one built before midnight and written after it keeps
    // the earlier day.
    document.date = QDate::currentDate();
    document.lines = reportLines(calcform::reportBytes(forms));
    return document;
}

std::optional<platform::OutputFailure> writeReportPdf(const fields::Reader& forms,
                                                      const QString& path) {
    // The document goes out just as reportDocument fills it, without a case name, span table or
    // chart.
    return writePdf(reportDocument(forms), path);
}

void exportPdf(const ReportDocument& document, const QString& path, platform::Services& services) {
    // The PDF is written while the arguments are evaluated, so openOrTell starts with the outcome
    // already known.
    common::openOrTell(services, wording::Output::PdfReport, path, writePdf(document, path));
}

}  // namespace pdfreport
