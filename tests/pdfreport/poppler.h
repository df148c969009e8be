// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QtTest>

// The tools of poppler-utils that read our PDF files back, as a reader's viewer would.
namespace poppler {

// The standard output of `tool arguments…`; fails the test when the tool is
// missing or fails.
inline QString run(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        QTest::qFail(qPrintable(tool + " is missing: run scripts/setup.sh"), __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + " failed: " + process.readAllStandardError()), __FILE__,
                     __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the file as `pdftotext -layout` extracts it, a line each, with
// every run of blanks made one blank (the layout spaces words by their place).
inline QStringList textLines(const QString& pdf) {
    QStringList lines =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\n'));
    for (QString& line : lines) line = line.simplified();
    return lines;
}

}  // namespace poppler
