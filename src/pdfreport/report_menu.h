// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "pdfreport/report_document.h"

class QMenu;
class QWidget;

namespace platform {
struct Services;
}

namespace pdfreport {

// The document of the moment the user chooses an action; none when the report is not to be
// made after all (the user was asked and said no).
using DocumentSource = std::function<std::optional<ReportDocument>()>;

// Adds the actions "Отчет в PDF…" (object name "mnuPdf": asks for the file,
// writes it and opens it) and "Печать…" ("mnuPrint": the system's print
// dialog) to `menu`. Dialogs and messages appear over `form`. Nothing of the
// print support is touched before an action is chosen.
void addReportActions(QMenu& menu, QWidget& form, platform::Services& services,
                      DocumentSource document);

}  // namespace pdfreport
