// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QSettings>

#include "cli/command_line.h"
#include "formkit/classic_look.h"
#include "platform/case_files.h"
#include "platform/font_configuration.h"
#include "platform/messages.h"
#include "platform/recent_cases_settings.h"
#include "platform/report_folder.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/written_files.h"
#include "tarvik/program.h"

namespace {

// --help and --version, and a design case to open at start.
constexpr cli::Syntax syntax{
    {},
    "[FILE]",
    1,
    "Span lengths of overhead contact lines: the design-data form and the calculation form."};

}  // namespace

int main(int argc, char** argv) {
    const cli::CommandLine commandLine(syntax, argc, argv);
    if (const std::optional<int> status = commandLine.answerOnStandardStreams()) return *status;
    platform::failWritesBeyondFileSizeLimit();
    // The fonts' configuration is read beside the connection to the display.
    platform::FontConfigurationReading fonts;
    // Qt sees no argument: every argument is the program's own.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    formkit::useClassicLook();
    platform::DesktopMessages messages;
    platform::DesktopShell shell(messages);
    // "выход": the event loop ends and no further event of either form runs.
    const QString folder = platform::executableFolder();
    platform::Services services{messages, shell, [] { QCoreApplication::exit(0); }, folder,
                                [folder] { return platform::reportFolder(folder); }};
    // The recent cases are the one thing besides cases and reports kept between runs.
    QSettings settings(QStringLiteral("Tarvik"), QStringLiteral("Tarvik"));
    platform::SettingsRecentCasesStore recentCases(settings);
    platform::DesktopCaseFileChooser files;
    tarvik::CaseServices caseServices{recentCases, files};
    fonts.handOver();  // the forms measure their texts from here on
    tarvik::TarvikProgram program(services, &caseServices);
    program.show();
    // The one operand is the last argument, in Unicode as the file system names it.
    if (!commandLine.operands().empty())
        program.cases().open(platform::commandLineArguments(argc, argv).constLast());
    return QApplication::exec();
}
