// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QtTest>
#include <sstream>

#include "batch/batch.h"

// What a batch script printed on the output and on the error stream, and its
// exit status.
struct ScriptResult {
    QString out;
    QString err;
    int status;
};

// Runs `script` in a fresh session against a fresh Host built on the session's
// services; `prepare` sets the host up before the first line runs.
template <typename Host, typename Prepare>
ScriptResult runScriptOn(const QByteArray& script, Prepare prepare) {
    std::ostringstream out;
    std::ostringstream err;
    batch::Session session(out, "/opt/tarvik");
    Host host(session.services());
    prepare(host);
    QBuffer in;
    in.setData(script);
    in.open(QIODevice::ReadOnly);
    const int status = batch::runScript(in, host, session, err);
    return {QString::fromStdString(out.str()), QString::fromStdString(err.str()), status};
}

template <typename Host>
ScriptResult runScriptOn(const QByteArray& script) {
    return runScriptOn<Host>(script, [](Host&) {});
}

// What a script printed on both streams and its exit status are those expected.
inline void compareResult(const ScriptResult& result, const QString& out, const QString& err,
                          int status) {
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, status);
}
