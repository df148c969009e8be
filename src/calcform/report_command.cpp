// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/calculation_form.h"
#include "calcform/report.h"
#include "calcform/report_file.h"
#include "common/written_file.h"
#include "fields/field_table.h"
#include "formkit/access.h"
#include "platform/report_folder.h"
#include "platform/services.h"

namespace calcform {

namespace form2 = fields::form2;

// "отчет": the report of what both forms show, as "tarvik.txt" with the text
// option or "tarvik.doc" with the document option, then opened by the desktop.
void CalculationForm::writeReport() {
    if (confirmReport_ && !confirmReport_()) return;
    const QString fileName = forms_.selected(form2::kReportAsText) ? QStringLiteral("tarvik.txt")
                                                                   : QStringLiteral("tarvik.doc");
    const QString path = platform::inFolder(platform::reportFolderOf(services_), fileName);
    common::openOrTell(services_, wording::Output::Report, path,
                       saveFile(path, reportBytes(forms_)));
}

}  // namespace calcform
