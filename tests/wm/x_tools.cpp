// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_tools.h"

#include <QProcess>
#include <QRegularExpression>

namespace xtools {

namespace {

QString printedValue(const QString& output, const QString& name) {
    // xprop prints a missing property as the name followed by "not found", so that counts as
    // empty, as does the empty output of a failed run.
    if (!output.startsWith(name) || output.contains(QStringLiteral("not found"))) return {};
    // Only the first separator is cut at: "WM_STATE:" followed by "window state: Normal" keeps the
    // second colon, which state() matches on.
    const qsizetype start = output.indexOf(QRegularExpression(QStringLiteral("[=:]")));
    return start < 0 ? QString() : output.mid(start + 1).trimmed();
}

int field(const QString& xwininfo, const QString& label) {
    // The minus sign matters for a window partly off the left or top of the screen. A label that
    // is not found gives 0.
    const QRegularExpression line(QRegularExpression::escape(label) +
                                  QStringLiteral(":\\s*(-?\\d+)"));
    return line.match(xwininfo).captured(1).toInt();
}

WId firstWindow(const QString& printed) {
    const QList<quint64> windows = numbers(printed);
    return windows.isEmpty() ? 0 : WId(windows.first());
}

}  // namespace

std::optional<QString> run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // Waits at most ten seconds, without running the event loop, so the caller's own windows
    // handle no events meanwhile. A tool that cannot be started fails here too.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString property(WId window, const QString& name) {
    return printedValue(
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"), name})
            .value_or(QString()),
        name);
}

QString rootProperty(const QString& name) {
    return printedValue(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"), name})
            .value_or(QString()),
        name);
}

QList<quint64> numbers(const QString& printed) {
    QList<quint64> found;
    static const QRegularExpression number(QStringLiteral("\\b(0x[0-9a-fA-F]+|\\d+)\\b"));
    for (const QRegularExpressionMatch& match : number.globalMatch(printed)) {
        bool ok = false;
        // Base 0 reads "0x14" as hexadecimal and "20" as decimal, both 20. A number too large for
        // 64 bits is kept as 0, so later entries hold their positions.
        found << match.captured(1).toULongLong(&ok, 0);
    }
    return found;
}

QRect clientArea(WId window) {
    const QString info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)})
            .value_or(QString());
    if (info.isEmpty()) return {};
    return {field(info, QStringLiteral("Absolute upper-left X")),
            field(info, QStringLiteral("Absolute upper-left Y")),
            field(info, QStringLiteral("Width")), field(info, QStringLiteral("Height"))};
}

QRect frame(WId window) {
    const QRect client = clientArea(window);
    const QList<quint64> extents = numbers(property(window, QStringLiteral("_NET_FRAME_EXTENTS")));
    // Until the window manager has set the extents the result is an invalid rectangle, which
    // callers can poll for.
    if (client.isNull() || extents.size() != 4) return {};
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom.
    // With extents 1, 1, 20, 1 a 300 by 200 client at (100, 120) gets a 302 by 221 frame at (99,
    // 100).
    return client.marginsAdded(
        QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])));
}

QString state(WId window) {
    static const QRegularExpression line(QStringLiteral("window state:\\s*(\\w+)"));
    return line.match(property(window, QStringLiteral("WM_STATE"))).captured(1);
}

WId activeWindow() { return firstWindow(rootProperty(QStringLiteral("_NET_ACTIVE_WINDOW"))); }

WId topWindow() {
    const QList<quint64> stacking =
        numbers(rootProperty(QStringLiteral("_NET_CLIENT_LIST_STACKING")));
    // The list runs from bottom to top, so the last entry is the uppermost window.
    return stacking.isEmpty() ? 0 : WId(stacking.last());
}

}  // namespace xtools
