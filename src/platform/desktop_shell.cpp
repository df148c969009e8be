// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "platform/native.h"
#include "platform/shell.h"

namespace platform {

void DesktopShell::open(const QString& path, WindowState state) {
    if (state == WindowState::Maximized && native::openMaximized(path)) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopShell::start(const QString& program) {
    if (native::isProgram(program))
        QProcess::startDetached(program, {});
    else
        open(program);
}

}  // namespace platform
