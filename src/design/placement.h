// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace design {

// A window's frame on the screen, in pixels: its top left and its size.
struct Frame {
    int left;
    int top;
    int width;
    int height;
    friend bool operator==(const Frame&, const Frame&) = default;
};

struct SideBySide {
    Frame designForm;
    Frame calculationForm;
    friend bool operator==(const SideBySide&, const SideBySide&) = default;
};

// Where the two forms stand when the calculation form first opens (of which
// only the size counts), inside the screen's available area:
// - beside the design-data form where it stands, on its right or else on its
//   left, moved up or down only as far as the area needs;
// - where neither side has room, both side by side, the pair centred;
// - on an area too narrow for both, in opposite corners (the design-data form
//   top left), which makes their overlap the smallest possible.
// A form larger than the area keeps its top left inside it.
SideBySide placeSideBySide(const Frame& designForm, const Frame& calculationForm,
                           const Frame& available);

// Moves the calculation form, not shown yet, and where needed the design-data
// form to the places above on the design-data form's screen. The frame of a
// window not shown yet is taken to be like the design-data form's.
void placeBesideDesignForm(QWidget& designForm, QWidget& calculationForm);

}  // namespace design
