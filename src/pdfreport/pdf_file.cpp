// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/pdf_file.h"

#include <QBuffer>
#include <QPdfWriter>

#include "calcform/report_file.h"
#include "pdfreport/document_painter.h"

namespace pdfreport {

// Paints the document into a PDF held in memory and saves the bytes afterwards, so a painting
// failure returns before the target path is touched.
std::optional<platform::OutputFailure> writePdf(const ReportDocument& document,
                                                const QString& path) {
    // Declared outside the block: the writer and then its buffer are destroyed before these bytes
    // are saved.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Tarvik"));
        useA4(writer);
        if (const auto failure = paintDocument(document, writer)) return failure;
    }
    // The same atomic replacement as the text report, with its reasons.
    return calcform::saveFile(path, bytes.toStdString());
}

}  // namespace pdfreport
