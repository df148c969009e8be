// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/regular_file.h"

namespace platform {

namespace {

std::optional<OpenFailure> kindFailure(mode_t mode) {
    if (S_ISDIR(mode)) return OpenFailure::Folder;
    if (!S_ISREG(mode)) return OpenFailure::NotRegular;
    return std::nullopt;
}

OpenFailure callFailure() {
    return errno == EACCES || errno == EPERM ? OpenFailure::NotReadable : OpenFailure::NotFound;
}

}  // namespace

std::optional<OpenFailure> openRegularFile(QFile& file) {
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return callFailure();
    if (const std::optional<OpenFailure> failure = kindFailure(status.st_mode)) return failure;
    // Opened without waiting and looked at again: a FIFO put in the file's place since the
    // look above would otherwise block the open until some program writes into it.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return callFailure();
    std::optional<OpenFailure> failure;
    if (::fstat(descriptor, &status) != 0)
        failure = OpenFailure::NotReadable;
    else
        failure = kindFailure(status.st_mode);
    if (!failure) {
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return std::nullopt;
        failure = OpenFailure::NotReadable;
    }
    ::close(descriptor);
    return failure;
}

}  // namespace platform
