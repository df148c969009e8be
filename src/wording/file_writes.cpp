// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/file_writes.h"

#include <algorithm>
#include <array>

#include "wording/wording.h"

namespace wording {

namespace {

using platform::OutputFailure;

// clang-format off
constexpr std::array<Words<OutputFailure>, 13> kCauseWordings{{
    {OutputFailure::FolderMissing,      "папка не найдена"},
    {OutputFailure::FolderIsAFile,      "на месте папки находится файл"},
    {OutputFailure::FileIsAFolder,      "в папке есть папка с тем же именем"},
    {OutputFailure::DanglingLink,       "файл является ссылкой на несуществующий файл"},
    {OutputFailure::FileReadOnly,       "файл защищен от записи"},
    {OutputFailure::FolderRefusesFiles,
                 "в папку нельзя записать файл (нет прав или она только для чтения)"},
    {OutputFailure::NotAFile,
                 "на месте файла находится не обычный файл (канал, устройство или сокет)"},
    {OutputFailure::NotReplaced,
                 "прежний файл не удалось заменить (возможно, он открыт в другой программе)"},
    {OutputFailure::WriteFailed,        "ошибка записи (возможно, диск переполнен)"},
    {OutputFailure::NoMemoryForPicture, "не хватает памяти для рисунка"},
    {OutputFailure::PagesNotBegun,      "не удалось начать вывод страниц"},
    {OutputFailure::PageNotBegun,       "не удалось начать новую страницу"},
    {OutputFailure::PagesNotEnded,      "не удалось закончить вывод страниц"},
}};

// Each output's sentence around the file's path and the cause.
struct OutputWording {
    // The key notWritten searches by. The result of that search is dereferenced without a check,
    // so a new Output needs a row in the table.
    Output output;
    // Carries its own trailing space or opening guillemet, since the path is joined directly after
    // it. For a printout no path follows, so its text ends without a space.
    std::string_view beforePath;
    // Closes whatever beforePath opened: the design case opens "«" there and closes it here with
    // "»: ".
    std::string_view beforeCause;
    // A full stop or nothing, so the table file and the design case end on the cause itself.
    std::string_view end;
};

constexpr std::array kOutputWordings{
    OutputWording{Output::Report,     "Отчет не записан в файл ",       ": ",           "."},
    OutputWording{Output::PdfReport,  "Отчет в PDF не записан в файл ", ": ",           "."},
    OutputWording{Output::Printout,   "Отчет не напечатан",             ": ",           "."},
    OutputWording{Output::TableFile,  "Файл ",                          " не записан: ", ""},
    OutputWording{Output::DesignCase, "Расчет не сохранен: «",          "»: ",          ""},
};
// clang-format on

}  // namespace

// Joins the pieces in the order of the row's fields. A TableFile at /tmp/a.csv with FolderMissing
// gives "Файл /tmp/a.csv не записан: папка не найдена". The path is neither shortened nor altered.
std::string notWritten(Output output, std::string_view path, OutputFailure failure) {
    const OutputWording& sentence =
        *std::ranges::find(kOutputWordings, output, &OutputWording::output);
    const std::string_view cause = wordsOf(kCauseWordings, failure);
    std::string text(sentence.beforePath);
    // A printout has no file to name, so whatever path the caller passes is ignored.
    if (output != Output::Printout) text += path;
    text += sentence.beforeCause;
    text += cause;
    text += sentence.end;
    return text;
}

// The extension itself is not examined here: the caller has already refused it, and the formats
// decide only which extensions the advice lists.
std::string exportExtensionRefused(std::string_view path, ExportFormats formats) {
    // This list is separate from the code that chooses a format by extension, so a new export
    // format has to be added to the words here as well.
    const std::string_view extensions =
        formats == ExportFormats::TableOrChart ? ".csv, .png или .svg" : ".csv";
    return "Файл " + std::string(path) + " не записан: выберите расширение " +
           std::string(extensions);
}

}  // namespace wording
