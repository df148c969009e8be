// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/pdf_file.h"

#include <QBuffer>
#include <QPdfWriter>

#include "calcform/report_file.h"
#include "pdfreport/document_painter.h"

namespace pdfreport {

namespace {

// Lays the document out as a PDF held in memory and then hands the finished bytes to the report's
// file saver, so a failure while painting never reaches the disk. Both kinds of failure go through
// one message builder, and an empty result means success.
QString failureMessage(const QString& path, const QString& cause) {
    return QStringLiteral("Отчет в PDF не записан в файл %1: %2.").arg(path, cause);
}

}  // namespace

std::optional<QString> writePdf(const ReportDocument& document, const QString& path) {
    QByteArray bytes;
    {
        // Locals go in reverse order: the writer is destroyed before the buffer it writes to, and
        // both are gone before `bytes` is read below.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Tarvik"));
        useA4(writer);
        if (const auto failure = paintDocument(document, writer))
            return failureMessage(path, *failure);
    }
    // The same atomic replacement as the text report, with its reasons.
    if (const auto failure = calcform::saveFile(path, bytes.toStdString()))
        return failureMessage(path, *failure);
    return std::nullopt;
}

}  // namespace pdfreport
