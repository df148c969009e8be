// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The real batch program, run on a script; a test that includes this defines
// TARVIK_BATCH as the program's path.
namespace testing_batch {

struct Run {
    QString out;
    QString err;
    int status;  // -1 when the program crashed
};

// `fileSizeBlocks`: the limit on the size of files the program writes (ulimit -f), if any.
inline Run runBatch(const QString& folder, const QByteArray& script, int fileSizeBlocks = 0) {
    QProcess batch;
    const QStringList arguments{QStringLiteral("--dir"), folder};
    if (fileSizeBlocks > 0)
        batch.start(
            QStringLiteral("sh"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("ulimit -f %1 && exec \"$0\" \"$@\"").arg(fileSizeBlocks),
                        QStringLiteral(TARVIK_BATCH)} +
                arguments);
    else
        batch.start(QStringLiteral(TARVIK_BATCH), arguments);
    batch.write(script);
    batch.closeWriteChannel();
    if (!batch.waitForFinished(60000)) qFatal("tarvik-batch did not finish");
    return {QString::fromUtf8(batch.readAllStandardOutput()),
            QString::fromUtf8(batch.readAllStandardError()),
            batch.exitStatus() == QProcess::NormalExit ? batch.exitCode() : -1};
}

}  // namespace testing_batch
