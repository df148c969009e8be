// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/native.h"
#include "platform/shell.h"

namespace platform {

namespace {

// Shared by open() and start(), so a refused program and a refused document give the same message,
// with the path put in place of %1.
void tellRefused(Messages& failures, const QString& path) {
    failures.show(QStringLiteral("сообщение"),
                  QStringLiteral("Не удалось открыть файл %1: нет такого файла или программы, "
                                 "которая его открывает.")
                      .arg(path),
                  MessageIcon::Information);
}

}  // namespace

void DesktopShell::open(const QString& path, WindowState state) {
    // Only a launch that the system turns down is reported; what the opened application does later
    // is not seen here.
    if (!native::openDocument(path, state == WindowState::Maximized)) tellRefused(failures_, path);
}

void DesktopShell::start(const QString& program) {
    if (!native::startProgram(program)) tellRefused(failures_, program);
}

}  // namespace platform
