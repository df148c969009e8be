// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <functional>

#include "design/catalogues.h"
#include "design/form1.h"
#include "design/form1_layout.h"
#include "fields/field_table.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "formkit/form_builder.h"
#include "formkit/layout.h"

namespace design {

namespace form1 = fields::form1;

namespace {

// std::invoke accepts a pointer to a data member, for tables of structs, or a callable such as
// std::identity, for tables of plain strings. Row order is kept.
template <typename Rows, typename Member>
QStringList column(const Rows& rows, Member member) {
    QStringList texts;
    for (const auto& row : rows) texts << formkit::toQString(std::invoke(member, row));
    return texts;
}

// The items of each combo box's drop-down list.
QStringList comboItems(const QString& name) {
    const std::pair<fields::ControlName, QStringList> combos[] = {
        {form1::kWindCoefficient, column(kWindSpeeds, &WindSpeedRow::coefficient)},
        {form1::kWindRegion, column(kWindRegions, std::identity{})},
        {form1::kContactWires, column(kContactWireCounts, std::identity{})},
        {form1::kStructuralHeight, column(kConstructiveHeights, &TextTip::text)},
    };
    // Control names are reduced by ownName before the comparison, because a widget's object name
    // is what the caller passes. A combo box that is not listed gets no items.
    for (const auto& [combo, items] : combos) {
        if (name == formkit::toQString(fields::ownName(combo))) return items;
    }
    return {};
}

}  // namespace

void Form1::createControls() {
    // A combo box also takes its drop-down list and shows the row of its initial text.
    formkit::buildControls(*this, kForm1Controls, [](const ControlSpec& row, QWidget& control) {
        // The cast gives null for other kinds of control, which need nothing more here.
        if (auto* combo = qobject_cast<QComboBox*>(&control)) {
            combo->addItems(comboItems(control.objectName()));
            // Needs the items added first. findText returns -1 for a caption that matches no item,
            // which leaves no row selected. The handlers are connected only later, so this
            // selection does not run them.
            combo->setCurrentIndex(combo->findText(QString::fromUtf8(row.caption)));
        }
    });
}

void Form1::fillLists() {
    const std::pair<fields::ControlName, QStringList> lists[] = {
        {form1::kWireList, column(kWires, &WireRow::name)},
        {form1::kDeflectionList, column(kSupportDeflections, &SupportDeflection::row)},
        {form1::kContactDragList, column(kDragRows, &DragRow::row)},
        {form1::kMessengerDragList, column(kDragRows, &DragRow::row)},
        {form1::kTensionShareList, column(kTensionFractions, &TensionFraction::row)},
    };
    for (const auto& [name, rows] : lists) {
        qobject_cast<formkit::ListBox*>(forms_.control(name))->addItems(rows);
    }
}

}  // namespace design
