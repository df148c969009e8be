// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/written_files.h"

namespace calcform {

namespace {

// An older report that this user may not write is refused before any temporary
// file is made; it is then the cause, unless its folder refuses new files as well.
platform::OutputFailure openFailure(const QString& path) {
    using platform::OutputFailure;
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists()) return OutputFailure::FolderMissing;
    if (!folder.isDir()) return OutputFailure::FolderIsAFile;
    if (file.isDir()) return OutputFailure::FileIsAFolder;
    if (file.isSymLink() && !file.exists()) return OutputFailure::DanglingLink;
    if (folder.isWritable() && file.exists() && !file.isWritable())
        return OutputFailure::FileReadOnly;
    return OutputFailure::FolderRefusesFiles;
}

// A FIFO, a device or a socket in the file's place is never replaced: renaming the
// temporary file over it would take it away from whatever uses it.
bool isOtherThanAFile(const QString& path) {
    const QFileInfo file(path);
    return file.exists() && !file.isFile() && !file.isDir();
}

platform::OutputFailure writeFailure(QFileDevice::FileError error) {
    return error == QFileDevice::RenameError ? platform::OutputFailure::NotReplaced
                                             : platform::OutputFailure::WriteFailed;
}

}  // namespace

std::optional<platform::OutputFailure> saveFile(const QString& path, const std::string& bytes) {
    if (isOtherThanAFile(path)) return platform::OutputFailure::NotAFile;
    QSaveFile file(path);
    // Writing over the old file in place would lose it on a failure half-way.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return openFailure(path);
    // A file system without permission bits refuses this, and the file is as good without.
    file.setPermissions(platform::writtenFilePermissions());
    const auto size = static_cast<qint64>(bytes.size());
    // commit() would rename a file whose buffered bytes failed to reach the disk, so every
    // byte is flushed and checked before.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return writeFailure(error);
    }
    if (!file.commit()) return writeFailure(file.error());
    return std::nullopt;
}

}  // namespace calcform
