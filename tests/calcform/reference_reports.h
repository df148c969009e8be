// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reference reports in tests/calcform/reports/, written by
// reports/make_references.py straight from the record table with an encoder of
// its own, and the fields each was written from. The tests that read them are
// built with TARVIK_REPORTS_DIR naming that folder; the variable of the same
// name in the environment names a copy of it instead (a test run as another
// user, who cannot reach the sources).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "fields/map_reader.h"

namespace reference_reports {

// The bytes of the file `name` of the folder; a file that cannot be read ends
// the test program, naming it.
inline std::string bytes(const std::string& name) {
    const char* copy = std::getenv("TARVIK_REPORTS_DIR");
    const std::filesystem::path path =
        std::filesystem::path(copy && *copy ? copy : TARVIK_REPORTS_DIR) / name;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
        std::abort();
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The fields of the report `name` (its file name.fields): "CONTROL<TAB>TEXT"
// lines give texts and captions, a "CONTROL" line alone a selected option.
inline fields::MapReader fields(const std::string& name) {
    fields::MapReader forms;
    std::istringstream lines(bytes(name + ".fields"));
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            forms.selectedOptions.insert(line);
        else
            forms.texts[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return forms;
}

}  // namespace reference_reports
