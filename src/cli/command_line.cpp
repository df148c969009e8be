// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

#ifdef _WIN32
#include "platform/win32.h"
#endif

namespace cli {

namespace {

constexpr std::string_view kHelp = "--help";
constexpr std::string_view kVersion = "--version";

// These entries only feed the help text. The constructor recognises both names itself, so a
// further common option needs a branch there as well.
constexpr std::array<Option, 2> kCommonOptions = {
    Option{kHelp, {}, "print this help and exit"},
    Option{kVersion, {}, "print the version and exit"},
};

// Names must match in full, so "--dir=x" does not find "--dir". The pointer refers into the
// caller's options and is null when nothing matches.
const Option* find(std::span<const Option> options, std::string_view name) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](const Option& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

std::string usageName(const Option& option) {
    std::string text(option.name);
    if (!option.valueName.empty()) text.append(" ").append(option.valueName);
    return text;
}

}  // namespace

// Only a reference to the syntax is kept, so it must outlive this object. The program name loses
// folder and extension: "/usr/bin/tool.exe" gives "tool" on Linux.
CommandLine::CommandLine(const Syntax& syntax, int argc, const char* const* argv)
    : syntax_(syntax),
      program_(argc > 0 ? std::filesystem::path(argv[0]).stem().string() : std::string()) {
    bool optionsEnded = false;
    // Parsing goes on after --help or --version, so a later mistake still turns the request into
    // Bad. Bad ends the loop and nothing can replace it.
    for (int i = 1; i < argc && request_ != Request::Bad; ++i) {
        const std::string_view argument = argv[i];
        // From the first operand on, everything counts as an operand, even "--help". With
        // maxOperands 1, "a --help" therefore makes two operands and is Bad.
        if (optionsEnded || !argument.starts_with('-') || !operands_.empty()) {
            operands_.emplace_back(argument);
            if (operands_.size() > syntax.maxOperands) request_ = Request::Bad;
        } else if (argument == "--") {
            // Only the first "--" is dropped; a second one is kept as an operand.
            optionsEnded = true;
        } else if (argument == kHelp || argument == kVersion) {
            // The first of the two wins: "--help --version" stays Help.
            if (request_ == Request::Run)
                request_ = argument == kHelp ? Request::Help : Request::Version;
        } else if (const Option* option = find(syntax.options, argument);
                   !option || values_.contains(argument) ||
                   (!option->valueName.empty() && i + 1 == argc)) {
            // Reached for an unknown name, for an option given twice, and for an option that needs
            // a value but stands last.
            request_ = Request::Bad;
        } else {
            // The increment consumes the next argument as the value whatever it looks like, so
            // "--dir --help" stores "--help" under "--dir". The check above guarantees that this
            // argument exists.
            values_.emplace(argument, option->valueName.empty() ? std::string() : argv[++i]);
        }
    }
}

std::optional<int> CommandLine::answer(std::ostream& out, std::ostream& err) const {
    switch (request_) {
        case Request::Run:
            return std::nullopt;
        case Request::Help:
            printUsage(out);
            return 0;
        case Request::Version:
            out << program_ << ' ' << version() << '\n';
            return 0;
        case Request::Bad:
            printUsage(err);
            return 2;
    }
    return 2;
}

std::optional<int> CommandLine::answerOnStandardStreams() const {
    // A run makes no string streams: they would set up the locale this avoids.
    if (request_ == Request::Run) return std::nullopt;
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = answer(out, err);
#ifdef _WIN32
    // Has to come before the writes below, or they would not reach the console the program was
    // started from.
    platform::win32::useParentConsole();
#endif
    const auto write = [](const std::string& text, std::FILE* stream) {
        std::fwrite(text.data(), 1, text.size(), stream);
        std::fflush(stream);
    };
    write(out.str(), stdout);
    write(err.str(), stderr);
    return status;
}

std::optional<std::string> CommandLine::value(std::string_view option) const {
    // The map's std::less<> lets a string_view be looked up without building a std::string.
    const auto found = values_.find(option);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void CommandLine::printUsage(std::ostream& stream) const {
    stream << "usage: " << program_;
    for (const Option& option : syntax_.options) stream << " [" << usageName(option) << ']';
    if (!syntax_.operands.empty()) stream << ' ' << syntax_.operands;
    stream << '\n' << syntax_.summary << "\n\n";

    // The width spans both option sets, so all descriptions start in the same column.
    std::size_t width = 0;
    const auto widen = [&width](const Option& option) {
        width = std::max(width, usageName(option).size());
    };
    std::for_each(syntax_.options.begin(), syntax_.options.end(), widen);
    std::for_each(kCommonOptions.begin(), kCommonOptions.end(), widen);
    const auto describe = [&](const Option& option) {
        const std::string name = usageName(option);
        // With "--version" (9 characters) as the longest name, "--help" gets 9 - 6 + 2 = 5 blanks.
        // The subtraction cannot wrap, since width is the maximum over these same names.
        stream << "  " << name << std::string(width - name.size() + 2, ' ') << option.description
               << '\n';
    };
    std::for_each(syntax_.options.begin(), syntax_.options.end(), describe);
    std::for_each(kCommonOptions.begin(), kCommonOptions.end(), describe);
    stream << std::flush;
}

}  // namespace cli
