#include <QComboBox>
#include <QHash>
#include <functional>

#include "design/catalogues.h"
#include "design/form1.h"
#include "design/form1_layout.h"
#include "formkit/control_kind.h"
#include "formkit/controls.h"
#include "formkit/layout.h"

namespace design {

namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Rows, typename Member>
QStringList column(const Rows& rows, Member member) {
    QStringList texts;
    for (const auto& row : rows) texts << qt(std::invoke(member, row));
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

// A combo box also takes its drop-down list and shows the row of its initial text.
QWidget* makeControl(const ControlSpec& row, QWidget* container) {
    const QString caption = QString::fromUtf8(row.caption);
    QWidget* control = formkit::makeControl(row.kind, caption, container);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->addItems(comboItems(QString::fromUtf8(row.name)));
        combo->setCurrentIndex(combo->findText(caption));
    }
    return control;
}

// No frame of this form is bold, so a plain control takes the classic font as it is.
QFont fontOf(Look look) {
    switch (look) {
        case Look::Plain:
            return formkit::classicFont();
        case Look::Bold:
            return formkit::fontWith(formkit::Weight::Bold);
        case Look::LargeBold:
            return formkit::fontWith(formkit::Weight::Bold, 12);
    }
    return formkit::classicFont();
}

}  // namespace

void Form1::createControls() {
    setFont(formkit::classicFont());

    QHash<QString, QWidget*> containers;
    for (const ControlSpec& row : kForm1Controls) {
        QWidget* container = row.container ? containers.value(QString::fromUtf8(row.container))
                                            : static_cast<QWidget*>(this);
        QWidget* control = makeControl(row, container);
        formkit::place(*control, row.name, row.geometry, fontOf(row.look), row.toolTip);
        if (row.kind == ControlKind::Frame) containers.insert(control->objectName(), control);
    }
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
