// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fields/field_table.h"
#include "fields/fields.h"

namespace fields {

// Hashes a std::string and a std::string_view alike, so that a lookup by a control's
// name builds no string. Not noexcept on purpose: libstdc++ then keeps each name's hash
// in its node, so a lookup compares hashes before names and never hashes a stored name.
struct NameHash {
    using is_transparent = void;
    // Names differ in their first and last characters (Form1.Text5, Form2.Option12):
    // eight bytes of each end and the length, mixed by one multiplication, are cheaper
    // than hashing every byte, and a collision would only cost a comparison.
    std::size_t operator()(std::string_view name) const {
        constexpr std::size_t kWord = sizeof(std::uint64_t);
        if (name.size() < kWord) return std::hash<std::string_view>{}(name);
        std::uint64_t head = 0, tail = 0;
        std::memcpy(&head, name.data(), kWord);
        std::memcpy(&tail, name.data() + name.size() - kWord, kWord);
        const std::uint64_t mixed =
            (head ^ (tail * 0x9E37'79B9'7F4A'7C15) ^ name.size()) * 0xBF58'476D'1CE4'E5B9;
        return static_cast<std::size_t>(mixed ^ (mixed >> 31));
    }
};

// Whether two names are equal. Those of 8 to 16 bytes, as control names are, compare as
// their first and last eight bytes, without the call of a byte-wise comparison.
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        constexpr std::size_t kWord = sizeof(std::uint64_t);
        if (a.size() != b.size()) return false;
        if (a.size() < kWord || a.size() > 2 * kWord) return a == b;
        const auto word = [](std::string_view name, std::size_t at) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, name.data() + at, kWord);
            return bytes;
        };
        const std::size_t last = a.size() - kWord;
        return word(a, 0) == word(b, 0) && word(a, last) == word(b, last);
    }
};

// The texts of controls by name. Those of the table of fields sit in an array in the
// table's order, so that a reader or a write that names the field by its entry reaches
// the text without looking the name up; every other control's text is kept by name.
// A control never given a text holds the empty text.
class ControlTexts {
public:
    using Entry = std::pair<std::string_view, std::string>;

    ControlTexts() = default;
    ControlTexts(std::initializer_list<Entry> entries) { set(entries.begin(), entries.end()); }
    // Every text given anew.
    ControlTexts& operator=(std::initializer_list<Entry> entries);

    std::string& operator[](std::string_view control);
    std::string& operator[](const Field& field) { return fields_[indexOf(field)]; }
    const std::string& operator[](const Field& field) const { return fields_[indexOf(field)]; }
    // nullptr for a control beyond the table of fields that was never given a text.
    const std::string* find(std::string_view control) const;

    // Gives each control of the entries (pairs of a name and a text) its text.
    template <typename Iterator>
    void set(Iterator first, Iterator last) {
        for (; first != last; ++first) (*this)[first->first] = first->second;
    }
    void set(std::initializer_list<Entry> entries) { set(entries.begin(), entries.end()); }

private:
    static std::size_t indexOf(const Field& field) noexcept {
        return static_cast<std::size_t>(&field - kFields.data());
    }

    std::array<std::string, kFields.size()> fields_;
    std::unordered_map<std::string, std::string, NameHash, NameEqual> others_;
};

// The names of the selected option buttons: a handful, so a search along them is cheaper
// than a hash of the name.
class SelectedOptions {
public:
    SelectedOptions() = default;
    SelectedOptions(std::initializer_list<std::string> names) {
        insert(names.begin(), names.end());
    }
    template <typename Iterator>
    SelectedOptions(Iterator first, Iterator last) {
        insert(first, last);
    }

    bool contains(std::string_view name) const;
    void insert(std::string_view name);
    template <typename Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) insert(*first);
    }
    void erase(std::string_view name);
    void clear() noexcept { names_.clear(); }

private:
    std::vector<std::string> names_;
};

// A Reader over plain maps, for tests and benchmarks of the logic without forms.
// A control that is not in the map reads as the empty text.
class MapReader : public Reader {
public:
    ControlTexts texts;
    SelectedOptions selectedOptions;

    std::string text(std::string_view control) const override;
    std::string text(const Field& field) const override { return texts[field]; }
    bool selected(std::string_view control) const override;
    numeric::Currency currency(const Field& field) const override;

    // Applies text and Selected writes, as a form would (no option groups).
    void apply(const Writes& writes);
};

}  // namespace fields
