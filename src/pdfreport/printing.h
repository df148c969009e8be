// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "pdfreport/report_document.h"
#include "platform/output_failure.h"

class QWidget;

namespace pdfreport {

// Shows the system's print dialog over `parent` (A4 chosen, pages 1 to the
// document's last offered) and prints the document as the PDF file would show
// it, all of it or the pages chosen in the dialog. Nothing happens when the user
// cancels; returns why printing failed.
std::optional<platform::OutputFailure> print(const ReportDocument& document, QWidget* parent);

}  // namespace pdfreport
