// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/form_builder.h"

#include <QHash>
#include <QWidget>
#include <vector>

namespace formkit {

namespace {

// Every control states its weight, so a plain one inside a bold frame stays plain.
QFont fontOf(Look look) {
    switch (look) {
        case Look::Plain:
            return fontWith(Weight::Plain);
        case Look::Bold:
            return fontWith(Weight::Bold);
        case Look::LargeBold:
            return fontWith(Weight::Bold, 12);
    }
    return fontWith(Weight::Plain);
}

void paintRed(QWidget& control) {
    QPalette palette = control.palette();
    // Both roles are set because labels draw their text with WindowText and text fields with Text.
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Text, Qt::red);
    control.setPalette(palette);
}

}  // namespace

QWidget* buildControls(QWidget& window, std::span<const ControlSpec> table,
                       const FinishControl& finish) {
    window.setFont(classicFont());
    QHash<QString, QWidget*> controls;
    std::vector<TabStop> tabStops;
    for (const ControlSpec& row : table) {
        // The lookup sees only the controls built so far, so a container's row must come before
        // the rows of the controls inside it.
        QWidget* container =
            row.container ? controls.value(QString::fromUtf8(row.container)) : &window;
        QWidget* control = makeControl(row.kind, QString::fromUtf8(row.caption), container);
        place(*control, row.name, row.geometry, fontOf(row.look), row.toolTip);
        if (row.ink == Ink::Red) paintRed(*control);
        // Runs after placing, font and ink, so what the hook sets on the control is not
        // overwritten by the table's values; the object name used as the key is read after it.
        if (finish) finish(row, *control);
        if (row.tabIndex != kNoTab) tabStops.push_back({row.tabIndex, control});
        controls.insert(control->objectName(), control);
    }
    // The stops are still in table order here; orderTabs arranges them by index.
    return orderTabs(std::move(tabStops));
}

}  // namespace formkit
