// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/window_controls.h"

#include <QLabel>
#include <QPushButton>

#include "formkit/layout.h"

namespace formkit {

// Makes labels and push buttons under the caller's parent from UTF-8 text, stating the weight on
// each so that it does not follow the parent's font.
QLabel* plainCaption(std::string_view text, QWidget* parent) {
    auto* label = new QLabel(toQString(text), parent);
    label->setFont(fontWith(Weight::Plain));
    return label;
}

QPushButton* boldButton(std::string_view name, std::string_view text, QWidget* parent) {
    auto* button = new QPushButton(toQString(text), parent);
    button->setObjectName(toQString(name));
    button->setFont(fontWith(Weight::Bold));
    return button;
}

}  // namespace formkit
