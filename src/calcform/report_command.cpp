// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/calculation_form.h"
#include "calcform/report.h"
#include "calcform/report_file.h"
#include "fields/field_table.h"
#include "formkit/access.h"
#include "platform/report_folder.h"
#include "platform/shell.h"

namespace calcform {

namespace form2 = fields::form2;

// "отчет": the report of what both forms show, as "tarvik.txt" with the text
// option or "tarvik.doc" with the document option, then opened by the desktop.
void CalculationForm::writeReport() {
    if (confirmReport_ && !confirmReport_()) return;
    const QString fileName = forms_.selected(form2::kReportAsText) ? QStringLiteral("tarvik.txt")
                                                                   : QStringLiteral("tarvik.doc");
    const QString path = platform::inFolder(platform::reportFolderOf(services_), fileName);
    if (const auto failure = saveFile(path, reportBytes(forms_))) {
        services_.messages.show(
            QStringLiteral("сообщение"),
            QStringLiteral("Отчет не записан в файл %1: %2.").arg(path, *failure),
            platform::MessageIcon::Information);
        return;
    }
    services_.shell.open(path);
}

}  // namespace calcform
