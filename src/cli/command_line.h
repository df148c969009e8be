// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line of each program: options ("--name" or "--name VALUE", each at
// most once) come before the operands; "--" ends the options. Every program
// answers --help (the usage and the options, on standard output) and
// --version, and then exits with status 0 without opening a window.
namespace cli {

struct Option {
    std::string_view name;       // "--dir"
    std::string_view valueName;  // "DIR"; empty for an option without a value
    std::string_view description;
};

struct Syntax {
    std::span<const Option> options;  // --help and --version come on top of these
    std::string_view operands;        // as the usage line shows them: "[SCRIPT]"
    std::size_t maxOperands;
    std::string_view summary;  // what the program does, one line
};

// The project's version, "1.0.0".
std::string_view version();

class CommandLine {
public:
    CommandLine(const Syntax& syntax, int argc, const char* const* argv);

    // After --help or --version (status 0) or a bad command line (status 2:
    // the usage on `err`) the program ends at once with the status returned;
    // nothing means it runs.
    std::optional<int> answer(std::ostream& out, std::ostream& err) const;
    // The same on the process's standard output and error, written through C's
    // stdio (on Windows into the console the program was started from): a window program that
    // includes no <iostream> never sets up the C++ standard streams and their locale, which would
    // cost every start 0,3 MiB.
    std::optional<int> answerOnStandardStreams() const;

    // The value of an option given, or "" for one without a value.
    std::optional<std::string> value(std::string_view option) const;
    const std::vector<std::string>& operands() const { return operands_; }

private:
    enum class Request { Run, Help, Version, Bad };

    void printUsage(std::ostream& stream) const;

    const Syntax& syntax_;
    std::string program_;
    Request request_ = Request::Run;
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> operands_;
};

}  // namespace cli
