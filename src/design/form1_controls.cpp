#include <QComboBox>
#include <functional>

#include "design/catalogues.h"
#include "design/form1.h"
#include "design/form1_layout.h"
#include "formkit/controls.h"
#include "formkit/form_builder.h"
#include "formkit/layout.h"

namespace design {

namespace {

template <typename Rows, typename Member>
QStringList column(const Rows& rows, Member member) {
    QStringList texts;
    for (const auto& row : rows) texts << formkit::toQString(std::invoke(member, row));
    return texts;
}

// The items of each combo box's drop-down list.
QStringList comboItems(const QString& name) {
    const std::pair<const char*, QStringList> combos[] = {
        {"Combo1", column(kWindSpeeds, &WindSpeedRow::coefficient)},
        {"Combo2", column(kWindRegions, std::identity{})},
        {"Combo3", column(kContactWireCounts, std::identity{})},
        {"Combo4", column(kConstructiveHeights, &TextTip::text)},
    };
    for (const auto& [combo, items] : combos) {
        if (name == QLatin1String(combo)) return items;
    }
    return {};
}

}  // namespace

void Form1::createControls() {
    // A combo box also takes its drop-down list and shows the row of its initial text.
    formkit::buildControls(*this, kForm1Controls, [](const ControlSpec& row, QWidget& control) {
        if (auto* combo = qobject_cast<QComboBox*>(&control)) {
            combo->addItems(comboItems(control.objectName()));
            combo->setCurrentIndex(combo->findText(QString::fromUtf8(row.caption)));
        }
    });
}

void Form1::fillLists() {
    const std::pair<const char*, QStringList> lists[] = {
        {"List1", column(kWires, &WireRow::name)},
        {"List2", column(kSupportDeflections, &SupportDeflection::row)},
        {"List3", column(kDragRows, &DragRow::row)},
        {"List4", column(kDragRows, &DragRow::row)},
        {"List5", column(kTensionFractions, &TensionFraction::row)},
    };
    for (const auto& [name, rows] : lists) {
        findChild<formkit::ListBox*>(QString::fromLatin1(name))->addItems(rows);
    }
}

}  // namespace design
