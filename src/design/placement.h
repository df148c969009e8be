#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace design {

// Where the calculation form goes: its frame's top left just right of the
// design-data form's frame, when the whole frame fits on the available screen
// area; nothing (the system places it) when it does not.
std::optional<QPoint> besideToTheRight(const QRect& designFrame, const QSize& frameSize,
                                       const QRect& available);

}  // namespace design
