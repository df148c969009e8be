// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fields {

// Hashes a std::string and a std::string_view alike, so that a lookup by a control's
// name builds no string. Not noexcept on purpose: libstdc++ then keeps each name's hash
// in an unordered container's node, so a lookup compares hashes before names.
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

// The texts of the test reader by control name, in one flat table of a power-of-two size
// probed in turn from the name's hash: a lookup is a hash, a mask and mostly one comparison
// of names, where std::unordered_map divides by its bucket count and follows a node.
// It offers the part of std::unordered_map's interface that sets texts, with the same
// meaning: insert and the assignment of a list leave a name already there its text (the
// first of a list wins), insert_or_assign and operator[] set it. Unlike there, an insertion
// may move the texts, so a reference to one lasts only until the next insertion.
class TextsByName {
public:
    using value_type = std::pair<std::string, std::string>;

    TextsByName& operator=(std::initializer_list<value_type> texts);
    void insert(std::initializer_list<value_type> texts) { insert(texts.begin(), texts.end()); }
    template <typename Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            const auto& [name, text] = *first;
            if (Slot& slot = slotFor(name); !slot.used) occupy(slot, name, text);
        }
    }
    void insert_or_assign(std::string_view name, std::string text);
    // The text of `name`, an empty one added when there is none.
    std::string& operator[](std::string_view name);

    // The text of `name`; nullptr when it has none.
    const std::string* find(std::string_view name) const {
        if (slots_.empty()) return nullptr;
        const std::size_t hash = NameHash{}(name);
        const Slot& slot = slots_[probe(name, hash)];
        return slot.used ? &slot.text : nullptr;
    }

private:
    struct Slot {
        bool used = false;
        std::size_t hash = 0;
        std::string name;
        std::string text;
    };

    // The slot that holds `name`, or else the free one where it would go (the table is
    // never full). The search starts at the hash's top bits: its low ones vary too little
    // between the names of one form.
    std::size_t probe(std::string_view name, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash >> shift_;
        while (slots_[at].used && !(slots_[at].hash == hash && NameEqual{}(slots_[at].name, name)))
            at = (at + 1) & mask;
        return at;
    }
    // The same after making room for one more name.
    Slot& slotFor(std::string_view name);
    void occupy(Slot& slot, std::string_view name, std::string text);

    std::vector<Slot> slots_;  // at most half of them used
    std::size_t used_ = 0;
    int shift_ = 0;  // 64 less the bits of a slot's index
};

}  // namespace fields
