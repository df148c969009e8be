// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QWidget;

// A mark at a field: a coloured frame drawn inside the field's edge and, for a stale
// result, italics. Neither touches the field's colours, its text or its tooltip: the
// mark's text is shown after the field's own tooltip when the mouse rests on it.
namespace formkit {

struct FieldMark {
    QString text;          // why the field is marked; empty for no mark
    bool warning = false;  // the text or the value does not fit (orange frame)
    bool stale = false;    // a result older than its data (italics, grey frame)
    bool typed = false;    // a result typed over (blue frame)

    friend bool operator==(const FieldMark&, const FieldMark&) = default;
};

// Shows the mark on the field, replacing the one it had; an empty mark clears it.
void showMark(QWidget& field, const FieldMark& mark);

// The mark the field shows now.
FieldMark markOf(const QWidget& field);

// The colour of the mark's frame: orange for a warning, blue for a typed result, grey
// for a stale one. For marks drawn on what is no field (a cell of a table).
QColor markColour(const FieldMark& mark);

}  // namespace formkit
