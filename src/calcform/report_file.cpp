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
QString openFailure(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists()) return QStringLiteral("папка не найдена");
    if (!folder.isDir()) return QStringLiteral("на месте папки находится файл");
    if (file.isDir()) return QStringLiteral("в папке есть папка с тем же именем");
    if (file.isSymLink() && !file.exists())
        return QStringLiteral("файл является ссылкой на несуществующий файл");
    if (folder.isWritable() && file.exists() && !file.isWritable())
        return QStringLiteral("файл защищен от записи");
    return QStringLiteral("в папку нельзя записать файл (нет прав или она только для чтения)");
}

// A FIFO, a device or a socket in the file's place is never replaced: renaming the
// temporary file over it would take it away from whatever uses it.
bool isOtherThanAFile(const QString& path) {
    const QFileInfo file(path);
    return file.exists() && !file.isFile() && !file.isDir();
}

QString writeFailure(QFileDevice::FileError error) {
    if (error == QFileDevice::RenameError)
        return QStringLiteral(
            "прежний файл не удалось заменить (возможно, он открыт в другой "
            "программе)");
    return QStringLiteral("ошибка записи (возможно, диск переполнен)");
}

}  // namespace

std::optional<QString> saveFile(const QString& path, const std::string& bytes) {
    if (isOtherThanAFile(path))
        return QStringLiteral(
            "на месте файла находится не обычный файл (канал, устройство или сокет)");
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
