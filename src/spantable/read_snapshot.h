// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fields/fields.h"

namespace spantable {

// What a computation read from the forms: every text and option as it was
// then, so that one can tell later whether the forms still hold all of it.
class ReadSnapshot {
public:
    bool stillHolds(const fields::Reader& forms) const;
    // The controls read, each once, in the order of their first read.
    std::vector<std::string> controls() const;

private:
    friend class RecordingReader;

    std::vector<std::pair<std::string, std::string>> texts_;
    std::vector<std::pair<std::string, bool>> selections_;
};

// Passes every read on to the forms and keeps what it answered.
class RecordingReader : public fields::Reader {
public:
    explicit RecordingReader(const fields::Reader& forms) : forms_(forms) {}

    std::string text(std::string_view control) const override;
    bool selected(std::string_view control) const override;

    const ReadSnapshot& snapshot() const noexcept { return snapshot_; }

private:
    const fields::Reader& forms_;
    mutable ReadSnapshot snapshot_;
};

}  // namespace spantable
