#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "calcform/calculation_form.h"
#include "calcform/form2_layout.h"
#include "calcform/report_icons.h"
#include "formkit/controls.h"

namespace calcform {

namespace {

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
            return new QLineEdit(caption, container);
        case ControlKind::Option:
            return new formkit::OptionButton(caption, container);
        case ControlKind::Button:
            return new QPushButton(caption, container);
        case ControlKind::Image:
            return new QLabel(container);
    }
    return nullptr;
}

// Every control states its weight, so a plain one inside a bold frame stays plain.
QFont fontOf(Look look, QFont font) {
    font.setBold(look != Look::Plain);
    if (look == Look::LargeBold) font.setPointSize(12);
    return font;
}

void paintRed(QWidget& control) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Text, Qt::red);
    control.setPalette(palette);
}

QPixmap pictureOf(const QString& image) {
    return image == u"Image4" ? documentIcon() : notepadIcon();
}

// The focusable controls in the order of their tab indexes.
void orderTabs(const QHash<QString, QWidget*>& controls) {
    std::vector<const ControlSpec*> specs;
    for (const ControlSpec& spec : kForm2Controls) {
        if (spec.tabIndex != kNoTab) specs.push_back(&spec);
    }
    std::ranges::sort(specs, {}, &ControlSpec::tabIndex);
    QWidget* previous = nullptr;
    for (const ControlSpec* spec : specs) {
        QWidget* control = controls.value(QString::fromLatin1(spec->name));
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace

void CalculationForm::createControls() {
    // A font close to the classic 8-point interface font, so the captions fit the geometry.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);

    QHash<QString, QWidget*> controls;
    // Auto-exclusive option buttons would also clear those in frames inside their container;
    // a group per container keeps the three pairs apart.
    QHash<QWidget*, QButtonGroup*> optionGroups;
    for (const ControlSpec& spec : kForm2Controls) {
        QWidget* container = spec.container ? controls.value(QString::fromLatin1(spec.container))
                                            : static_cast<QWidget*>(this);
        QWidget* control = makeControl(spec, container);
        control->setObjectName(QString::fromLatin1(spec.name));
        const Twips& g = spec.geometry;
        control->setGeometry(g.left / kTwipsPerPixel, g.top / kTwipsPerPixel,
                             g.width / kTwipsPerPixel, g.height / kTwipsPerPixel);
        control->setFont(fontOf(spec.look, font));
        control->setToolTip(QString::fromUtf8(spec.toolTip));
        if (spec.ink == Ink::Red) paintRed(*control);
        if (spec.kind == ControlKind::Image)
            static_cast<QLabel*>(control)->setPixmap(pictureOf(control->objectName()));
        if (spec.kind == ControlKind::Option) {
            QButtonGroup*& group = optionGroups[container];
            if (group == nullptr) group = new QButtonGroup(container);
            group->addButton(static_cast<QAbstractButton*>(control));
        }
        controls.insert(control->objectName(), control);
    }
    orderTabs(controls);
}

}  // namespace calcform
