// SPDX-License-Identifier: GPL-3.0-or-later
// Numrik: the expression calculator, one window.
#include <QApplication>
#include <QCoreApplication>

#include "calculator/window/calculator_form.h"
#include "cli/command_line.h"
#include "formkit/classic_look.h"
#include "platform/font_configuration.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/shell.h"

namespace {

// Only --help and --version.
constexpr cli::Syntax syntax{{}, {}, 0, "The expression calculator with six memory slots."};

}  // namespace

int main(int argc, char** argv) {
    const cli::CommandLine commandLine(syntax, argc, argv);
    if (const std::optional<int> status = commandLine.answerOnStandardStreams()) return *status;
    // The fonts' configuration is read beside the connection to the display.
    platform::FontConfigurationReading fonts;
    // Qt sees no argument: every argument is the program's own.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    formkit::useClassicLook();
    platform::DesktopMessages messages;
    platform::DesktopShell shell(messages);
    platform::Services services{messages, shell, [] { QCoreApplication::exit(0); },
                                platform::executableFolder()};

    fonts.handOver();  // the form measures its texts from here on
    calculator::CalculatorForm form(services);
    form.show();
    return QApplication::exec();
}
