#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "design/catalogues.h"
#include "design/form1.h"
#include "design/form1_layout.h"
#include "formkit/controls.h"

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

QWidget* makeControl(const ControlSpec& spec, QWidget* container) {
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
        case ControlKind::Frame:
            return new QGroupBox(caption, container);
        case ControlKind::Label: {
            auto* label = new QLabel(caption, container);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::TextBox:
        case ControlKind::HiddenField:
            return new QLineEdit(caption, container);
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(container);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(comboItems(QString::fromUtf8(spec.name)));
            combo->setCurrentIndex(combo->findText(caption));
            return combo;
        }
        case ControlKind::ListBox: {
            auto* list = new formkit::ListBox(container);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            return list;
        }
        case ControlKind::Option:
            return new formkit::OptionButton(caption, container);
        case ControlKind::Button:
            return new QPushButton(caption, container);
    }
    return nullptr;
}

QFont fontOf(Look look, QFont font) {
    if (look == Look::Plain) return font;
    font.setBold(true);
    if (look == Look::LargeBold) font.setPointSize(12);
    return font;
}

}  // namespace

void Form1::createControls() {
    // A font close to the classic 8-point interface font, so the captions fit the geometry.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);

    QHash<QString, QWidget*> containers;
    // Auto-exclusive option buttons would also clear the options of frames
    // inside their container; an explicit group per container keeps each
    // frame's options one group.
    QHash<QWidget*, QButtonGroup*> optionGroups;
    for (const ControlSpec& spec : kForm1Controls) {
        QWidget* container = spec.container ? containers.value(QString::fromUtf8(spec.container))
                                            : static_cast<QWidget*>(this);
        QWidget* control = makeControl(spec, container);
        control->setObjectName(QString::fromUtf8(spec.name));
        const Twips& g = spec.geometry;
        control->setGeometry(g.left / kTwipsPerPixel, g.top / kTwipsPerPixel,
                             g.width / kTwipsPerPixel, g.height / kTwipsPerPixel);
        control->setFont(fontOf(spec.look, font));
        control->setToolTip(QString::fromUtf8(spec.toolTip));
        if (spec.kind == ControlKind::HiddenField) control->hide();
        if (spec.kind == ControlKind::Frame) containers.insert(control->objectName(), control);
        if (spec.kind == ControlKind::Option) {
            QButtonGroup*& group = optionGroups[container];
            if (group == nullptr) group = new QButtonGroup(container);
            group->addButton(static_cast<QAbstractButton*>(control));
        }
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
