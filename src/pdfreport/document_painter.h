// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageRanges>
#include <QString>
#include <optional>

#include "pdfreport/report_document.h"
#include "platform/output_failure.h"

class QPagedPaintDevice;

namespace pdfreport {

// Prepares a device for the document: A4 upright with the document's margins.
void useA4(QPagedPaintDevice& device);

// The number of pages the document takes on the device.
int pageCount(const ReportDocument& document, QPagedPaintDevice& device);

// Sets the document page by page on the device (a PDF writer or a printer),
// in its page layout, with the page number at the foot of each page: every
// page, or those of `chosen` (numbered from 1) where it holds any. Returns
// why the device could not be painted on.
std::optional<platform::OutputFailure> paintDocument(const ReportDocument& document,
                                                     QPagedPaintDevice& device,
                                                     const QPageRanges& chosen = {});

}  // namespace pdfreport
