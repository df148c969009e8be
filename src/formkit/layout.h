// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

class QAbstractButton;
class QWidget;

// What every form shares in building its controls from its table of controls
// as a designer drew them: geometry in twips, the classic interface font, the
// groups of option buttons and the tab order.
namespace formkit {

// A UTF-8 text of the logic as the text of a control.
QString toQString(std::string_view text);

// A control's place and size in twips, relative to its container.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

// 15 twips make a pixel at 96 dpi; a remainder is dropped.
inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }
QRect toPixels(const Twips& twips);

// A face close to the classic 8-point interface font, so the captions fit the
// geometry. Its weight is left to the container.
QFont classicFont();

enum class Weight { Plain, Bold };

// The classic font with its weight stated, so a plain control inside a bold
// frame stays plain; at `points` instead of the classic size when given.
QFont fontWith(Weight weight, std::optional<qreal> points = std::nullopt);

// Gives a new control its object name, its place in pixels, its font and its tooltip.
void place(QWidget& control, std::string_view name, const Twips& geometry, const QFont& font,
           std::string_view toolTip = {});

// Adds an option button to the button group of its container, made on first
// use. Auto-exclusive option buttons would also clear those in frames nested
// inside their container; a group per container keeps each frame's options apart.
void joinContainerGroup(QAbstractButton& option);

struct TabStop {
    int tabIndex;
    QWidget* control;
};

// Chains the tab order of the controls that take the focus by the tab key, in
// the order of their (unique) tab indexes; the others stay out of the chain.
// Returns the first control of the chain, nullptr when there is none.
QWidget* orderTabs(std::vector<TabStop> stops);

}  // namespace formkit
