// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "pdfreport/report_document.h"

namespace pdfreport {

// Writes the document as a PDF file (A4, page numbers, fonts embedded, text
// selectable). The file appears only when complete: an older file of that name
// is replaced at the end or, on a failure, stays as it was. Returns the message
// for the user on a failure, naming the file and the cause.
std::optional<QString> writePdf(const ReportDocument& document, const QString& path);

}  // namespace pdfreport
