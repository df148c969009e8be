// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/control_kind.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "formkit/controls.h"
#include "formkit/layout.h"

namespace formkit {

// Creates the widget for each kind of control as a Qt child of `container`, which deletes it along
// with itself. The caption becomes the title, the text of a label or button, or the content of a
// line edit; combo boxes, list boxes and images drop it. Settings that belong to a kind, such as
// wrapping or grouping, are made here before the caller gets the widget.
QWidget* makeControl(ControlKind kind, const QString& caption, QWidget* container) {
    switch (kind) {
        case ControlKind::Frame:
            return new QGroupBox(caption, container);
        case ControlKind::Label: {
            auto* label = new QLabel(caption, container);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::TextBox:
            return new QLineEdit(caption, container);
        case ControlKind::HiddenField: {
            auto* field = new QLineEdit(caption, container);
            // An explicit hide() holds when the container is shown later; a child merely not shown
            // yet would appear with it.
            field->hide();
            return field;
        }
        case ControlKind::ComboBox:
            return new ComboBox(container);
        case ControlKind::ListBox: {
            auto* list = new ListBox(container);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            return list;
        }
        case ControlKind::Option: {
            auto* option = new OptionButton(caption, container);
            joinContainerGroup(*option);
            return option;
        }
        case ControlKind::Button:
            return new QPushButton(caption, container);
        case ControlKind::Image:
            return new QLabel(container);
    }
    // Reached only by a value outside the enumeration, since every enumerator returns above.
    return nullptr;
}

}  // namespace formkit
