// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/texts_by_name.h"

#include <bit>
#include <limits>

namespace fields {

namespace {
// Room for the texts of both forms before the first growth.
constexpr std::size_t kInitialSlots = 128;
}  // namespace

// The emptied table has no slots, so the next insertion starts again at 128 of them; an empty list
// leaves find returning nullptr at once.
TextsByName& TextsByName::operator=(std::initializer_list<value_type> texts) {
    slots_.clear();
    used_ = 0;
    insert(texts);
    return *this;
}

void TextsByName::insert_or_assign(std::string_view name, std::string text) {
    Slot& slot = slotFor(name);
    if (slot.used)
        slot.text = std::move(text);
    else
        occupy(slot, name, std::move(text));
}

std::string& TextsByName::operator[](std::string_view name) {
    Slot& slot = slotFor(name);
    if (!slot.used) occupy(slot, name, {});
    return slot.text;
}

TextsByName::Slot& TextsByName::slotFor(std::string_view name) {
    // Growing before more than half the slots are used keeps free ones, without which probe would
    // never end for a missing name. With 128 slots the 64th name still fits (64 * 2 = 128); the
    // next call doubles the table, even for a name already there.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::exchange(
            slots_, std::vector<Slot>(slots_.empty() ? kInitialSlots : 2 * slots_.size()));
        // Must follow the new size before any probe: 128 slots with a 64-bit hash give 64 - 7 =
        // 57, leaving seven bits as the index.
        shift_ = std::numeric_limits<std::size_t>::digits - std::countr_zero(slots_.size());
        for (Slot& moved : old) {
            if (moved.used) slots_[probe(moved.name, moved.hash)] = std::move(moved);
        }
    }
    const std::size_t hash = NameHash{}(name);
    Slot& slot = slots_[probe(name, hash)];
    if (!slot.used) slot.hash = hash;
    return slot;
}

void TextsByName::occupy(Slot& slot, std::string_view name, std::string text) {
    slot.used = true;
    slot.name = name;
    slot.text = std::move(text);
    ++used_;
}

}  // namespace fields
