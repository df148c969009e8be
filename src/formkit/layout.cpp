// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/layout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>
#include <algorithm>

namespace formkit {

// A string_view need not end in a zero byte, so its length is passed along.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Position and size are cut separately: left 100 and width 100 give 6 and 6, an edge at 12, though
// 200 twips alone make 13.
QRect toPixels(const Twips& twips) {
    return {toPixels(twips.left), toPixels(twips.top), toPixels(twips.width),
            toPixels(twips.height)};
}

QFont classicFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    // 8 points at 96 dpi are 10.67 pixels, hence 11.
    font.setPixelSize(11);
    return font;
}

QFont fontWith(Weight weight, std::optional<qreal> points) {
    QFont font = classicFont();
    font.setBold(weight == Weight::Bold);
    // A point size replaces the pixel size set by classicFont(), as a QFont holds only one of
    // them.
    if (points) font.setPointSizeF(*points);
    return font;
}

void place(QWidget& control, std::string_view name, const Twips& geometry, const QFont& font,
           std::string_view toolTip) {
    control.setObjectName(toQString(name));
    control.setGeometry(toPixels(geometry));
    // A control takes the font of its container unless it needs another: setting the same
    // font again would only make it and its inner widgets lay out their texts once more.
    if (control.font() != font) control.setFont(font);
    control.setToolTip(toQString(toolTip));
}

void joinContainerGroup(QAbstractButton& option) {
    // The option must already have its parent, which is used unchecked.
    QWidget* container = option.parentWidget();
    // A deeper search could find the group of a nested frame and join the two sets of options.
    auto* group = container->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    // The container owns the group and deletes it with itself.
    if (group == nullptr) group = new QButtonGroup(container);
    group->addButton(&option);
}

QWidget* orderTabs(std::vector<TabStop> stops) {
    std::erase_if(
        stops, [](const TabStop& stop) { return !(stop.control->focusPolicy() & Qt::TabFocus); });
    // Gaps in the indexes do no harm, but equal ones would come out in no fixed order.
    std::ranges::sort(stops, {}, &TabStop::tabIndex);
    // Indexes 7, 2, 4 are linked as 2 to 4, then 4 to 7; a single stop needs no link.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1].control, stops[i].control);
    }
    return stops.empty() ? nullptr : stops.front().control;
}

}  // namespace formkit
