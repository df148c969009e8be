// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace design {

namespace {

// The start of a span of `length` as near to `wanted` as the area allows; the
// area's start when the span is longer than the area.
int keptInside(int wanted, int length, int areaStart, int areaLength) {
    // The lower bound is applied last, so it wins for an oversized span. In an area from 0 to
    // 1000, a length of 300 wanted at 900 lands at 700; a length of 1200 gives -200, raised to 0.
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

int centredIn(int length, int areaStart, int areaLength) {
    return keptInside(areaStart + (areaLength - length) / 2, length, areaStart, areaLength);
}

Frame at(const Frame& frame, int left, int top) { return {left, top, frame.width, frame.height}; }

// Width and height are copied instead of the right and bottom edges because QRect::right() is left
// + width - 1, while the sums below expect the edge just past the frame.
Frame fromRect(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

}  // namespace

SideBySide placeSideBySide(const Frame& designForm, const Frame& calculationForm,
                           const Frame& area) {
    const int besideTop = keptInside(designForm.top, calculationForm.height, area.top, area.height);
    const int onTheRight = designForm.left + designForm.width;
    // In an area 1920 wide from 0, a design form at 100 with width 600 puts an 800 wide
    // calculation form at 700, ending at 1500. With the design form at 1200 the right side would
    // end at 2600, so the left is tried and gives 400.
    if (onTheRight + calculationForm.width <= area.left + area.width)
        return {designForm, at(calculationForm, onTheRight, besideTop)};
    const int onTheLeft = designForm.left - calculationForm.width;
    if (onTheLeft >= area.left) return {designForm, at(calculationForm, onTheLeft, besideTop)};

    const int pairWidth = designForm.width + calculationForm.width;
    if (pairWidth <= area.width) {
        const int left = centredIn(pairWidth, area.left, area.width);
        const int top =
            centredIn(std::max(designForm.height, calculationForm.height), area.top, area.height);
        return {at(designForm, left, top), at(calculationForm, left + designForm.width, top)};
    }
    // Asking for the area's far edge makes keptInside pull the form back by its own size, into the
    // bottom right corner.
    return {at(designForm, area.left, area.top),
            at(calculationForm,
               keptInside(area.left + area.width, calculationForm.width, area.left, area.width),
               keptInside(area.top + area.height, calculationForm.height, area.top, area.height))};
}

void placeBesideDesignForm(QWidget& designForm, QWidget& calculationForm) {
    const QRect designFrame = designForm.frameGeometry();
    // The difference between frame and client size is the title bar and borders, added so that the
    // calculation form is placed by its outer size.
    const QSize frameMargins = designFrame.size() - designForm.size();
    const QSize calculationFrame = calculationForm.size() + frameMargins;
    const SideBySide places = placeSideBySide(
        fromRect(designFrame), {0, 0, calculationFrame.width(), calculationFrame.height()},
        fromRect(designForm.screen()->availableGeometry()));
    // A window's position is that of its frame.
    designForm.move(places.designForm.left, places.designForm.top);
    calculationForm.move(places.calculationForm.left, places.calculationForm.top);
}

}  // namespace design
