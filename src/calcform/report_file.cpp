#include "calcform/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace calcform {

namespace {

QString openFailure(const QString& path) {
    const QFileInfo file(path);
    if (!file.absoluteDir().exists()) return QStringLiteral("папка не найдена");
    if (file.isDir()) return QStringLiteral("в папке есть папка с тем же именем");
    return QStringLiteral("в папку нельзя записать файл (нет прав или она только для чтения)");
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
    QSaveFile file(path);
    // Writing over the old file in place would lose it on a failure half-way.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return openFailure(path);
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
