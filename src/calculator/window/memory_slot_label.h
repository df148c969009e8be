// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formkit/controls.h"

namespace calculator {

// A memory slot: a label whose text (what a click inserts and what scripts print) is always the
// whole stored text. A text too long for the slot is painted shortened to end in "…", and the
// whole text is then the slot's tooltip.
class MemorySlotLabel : public formkit::ClickLabel {
    Q_OBJECT
public:
    explicit MemorySlotLabel(QWidget* parent = nullptr);

    // Stores the text (an empty one empties the slot).
    void hold(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the label lays its plain text out.
    QRect textRoom() const;
    bool fits(const QString& text) const;
};

}  // namespace calculator
