// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "pdfreport/report_document.h"
#include "platform/output_failure.h"

namespace pdfreport {

// Writes the document as a PDF file (A4, page numbers, fonts embedded, text
// selectable). The file appears only when complete: an older file of that name
// is replaced at the end or, on a failure, stays as it was. Returns why it failed.
std::optional<platform::OutputFailure> writePdf(const ReportDocument& document,
                                                const QString& path);

}  // namespace pdfreport
