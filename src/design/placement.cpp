#include "design/placement.h"

namespace design {

std::optional<QPoint> besideToTheRight(const QRect& designFrame, const QSize& frameSize,
                                       const QRect& available) {
    const QRect frame(QPoint(designFrame.right() + 1, designFrame.top()), frameSize);
    if (!available.contains(frame)) return std::nullopt;
    return frame.topLeft();
}

}  // namespace design
