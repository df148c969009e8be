// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "numeric/currency.h"
#include "numeric/failure.h"

// The vocabulary between the forms and the logic behind them. The widgets are
// the one store of state: a handler or a calculation reads what it needs by
// control name (a value field also by its entry of the table of fields) through a
// Reader and answers with a list of Writes, which the form applies in order. Control
// names carry their form: Form1.Text7, Form2.Text13; the names are the constants of
// fields/field_table.h. Texts are UTF-8.
namespace fields {

struct Field;  // fields/field_table.h

enum class Property {
    Text,     // text of a text box or combo box, caption of a label, button or frame
    Enabled,  // "1" or "0"; a disabled text box also takes the disabled background
    Visible,  // "1" or "0"
    ToolTip,
    Selected,  // an option button: "1" selects it (and raises its event), "0" clears it
    Focus,     // the control receives the keyboard focus; the value is unused
};

struct Write {
    std::string control;
    Property property;
    std::string value;
    // The control's entry in the table of fields, where the writer names it by that entry:
    // a store addressed by the table finds the place without the name. Not part of what
    // the write is.
    const Field* field = nullptr;

    friend bool operator==(const Write& a, const Write& b) {
        return a.control == b.control && a.property == b.property && a.value == b.value;
    }
};

using Writes = std::vector<Write>;

Write setText(std::string_view control, std::string text);
Write setEnabled(std::string_view control, bool enabled);
Write setVisible(std::string_view control, bool visible);
Write setToolTip(std::string_view control, std::string tip);
Write setSelected(std::string_view control, bool selected);
Write setFocus(std::string_view control);

// Values the forms lack before a step can start.
enum class Missing {
    DesignValue,         // "вычислить" of the design-data form: a required field is empty
    PreliminaryResults,  // the step with the messenger: a preliminary result is empty
};

// What a handler or calculation has to tell the user, as a value: what failed and
// where. The wording module (src/wording) words it for the message box.
using Notice = std::variant<numeric::Failure, Missing>;

// What a handler or calculation leaves behind: the writes to apply, in order,
// and then, if set, what to tell the user. A failed calculation usually has no
// writes and a notice.
struct Outcome {
    Writes writes;
    std::optional<Notice> notice;
};

// Read access to the current state of the forms.
class Reader {
public:
    virtual ~Reader() = default;
    // The text of a text box or combo box, the caption of a label or button,
    // the text of a list box's selected row (empty when none).
    virtual std::string text(std::string_view control) const = 0;
    // The text of a field of the table of fields. A store addressed by the table finds it
    // without the name.
    virtual std::string text(const Field& field) const;
    // Whether an option button is selected.
    virtual bool selected(std::string_view control) const = 0;
    // The text of a field of the table of fields as Currency. Throws numeric::Failure (a
    // conversion) naming the control. A store addressed by the table reads it in place.
    virtual numeric::Currency currency(const Field& field) const;
};

}  // namespace fields
