// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/printing.h"

#include <QPrintDialog>
#include <QPrinter>

#include "pdfreport/document_painter.h"

namespace pdfreport {

std::optional<platform::OutputFailure> print(const ReportDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.title);
    useA4(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setMinMax(1, pageCount(document, printer));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Only a range counts: the dialog offers neither a selection nor a current page.
    const QPageRanges chosen =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    return paintDocument(document, printer, chosen);
}

}  // namespace pdfreport
