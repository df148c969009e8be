// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace formkit {

// The kinds of control in Tarvik's tables of controls.
enum class ControlKind {
    Frame,        // a group box with the caption as its title
    Label,        // a caption wrapped into its box from the top left
    TextBox,      // a line edit holding the caption as its text
    HiddenField,  // a text box that never shows: a store between handlers
    ComboBox,     // a formkit::ComboBox: editable, its event raised by picks from its list
    ListBox,      // a formkit::ListBox that never scrolls sideways
    Option,       // a formkit::OptionButton, one group with the others of its container
    Button,       // a push button
    Image,        // a label for a picture
};

// Creates a control of that kind inside `container`. A combo box's items are the form's to add.
QWidget* makeControl(ControlKind kind, const QString& caption, QWidget* container);

}  // namespace formkit
