// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QWidget>

#include "batch/actions.h"
#include "batch/batch.h"
#include "formkit/access.h"
#include "pdfreport/forms_pdf.h"
#include "platform/report_folder.h"
#include "platform/shell.h"

namespace batch {

// Carries out the `pdf` action and resolves the paths that batch actions name. writeReportPdf
// checks the form, lets the host confirm, and only then builds the document and hands it to
// exportPdf with the resolved path. Absolute paths pass unchanged.
pdfreport::ReportDocument Host::reportDocument() { return pdfreport::reportDocument(forms()); }

QString inProgramFolder(const QString& path, Session& session) {
    return QDir::isAbsolutePath(path) ? path
                                      : platform::inFolder(session.services().programFolder, path);
}

QString inReportFolder(const QString& path, const platform::Services& services) {
    return QDir::isAbsolutePath(path)
               ? path
               : platform::inFolder(platform::reportFolderOf(services), path);
}

void writeReportPdf(const QString& path, Host& host, Session& session) {
    const QWidget* form = host.forms().form(QStringLiteral("Form2"));
    // The form may not exist yet or may be hidden; both are refused.
    if (form == nullptr || !form->isVisible())
        throw Refusal(QStringLiteral("pdf needs the calculation form Form2 open"));
    // Declining throws nothing: the action just ends with no file written.
    if (!host.confirmReport()) return;
    pdfreport::exportPdf(host.reportDocument(), inReportFolder(path, session.services()),
                         session.services());
}

}  // namespace batch
