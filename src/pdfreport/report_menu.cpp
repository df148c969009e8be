// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/report_menu.h"

#include <QFileDialog>
#include <QMenu>

#include "pdfreport/forms_pdf.h"
#include "pdfreport/printing.h"
#include "platform/report_folder.h"
#include "platform/services.h"
#include "wording/file_writes.h"
#include "wording/message_box.h"

namespace pdfreport {

namespace {

// The text report's folder is where the PDF is first offered.
QString suggestedPath(const platform::Services& services) {
    return platform::inFolder(platform::reportFolderOf(services), QStringLiteral("tarvik.pdf"));
}

void askAndExport(QWidget& form, platform::Services& services, const DocumentSource& source) {
    // The document comes before the file dialog, so a user who declines the report is not asked
    // for a path.
    const std::optional<ReportDocument> document = source();
    if (!document) return;
    const QString path =
        QFileDialog::getSaveFileName(&form, QStringLiteral("Отчет в PDF"), suggestedPath(services),
                                     QStringLiteral("Документ PDF (*.pdf)"));
    // The dialog returns an empty path when it is cancelled.
    if (path.isEmpty()) return;
    exportPdf(*document, path, services);
}

void printReport(QWidget& form, platform::Services& services, const DocumentSource& source) {
    const std::optional<ReportDocument> document = source();
    if (!document) return;
    // A cancelled print dialog gives no failure, just as a successful print does, so neither
    // raises the warning.
    if (const auto failure = print(*document, &form))
        wording::warn(services.messages,
                      wording::notWritten(wording::Output::Printout, {}, *failure));
}

}  // namespace

// The handlers capture `services` by reference, so it must outlive the connections made here.
void addReportActions(QMenu& menu, QWidget& form, platform::Services& services,
                      DocumentSource document) {
    QAction* pdf = menu.addAction(QStringLiteral("Отчет в PDF…"));
    pdf->setObjectName(QStringLiteral("mnuPdf"));
    // With the form as context, Qt drops the connection when the form is destroyed, so its
    // captured reference is not used afterwards. Each handler holds its own copy of the source and
    // calls it anew at each choice.
    QObject::connect(pdf, &QAction::triggered, &form,
                     [&form, &services, document] { askAndExport(form, services, document); });

    QAction* printing = menu.addAction(QStringLiteral("Печать…"));
    printing->setObjectName(QStringLiteral("mnuPrint"));
    QObject::connect(printing, &QAction::triggered, &form,
                     [&form, &services, document] { printReport(form, services, document); });
}

}  // namespace pdfreport
