#include "calculator/window/form_layout.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "formkit/controls.h"

namespace calculator {
namespace {

enum class Kind { OperationList, Button, ExpressionBox, TextBox, Caption, Slot, Frame };
enum class Font { Default, Bold8, Bold9, Bold12 };
enum class In { Form, Frame };

// Positions and sizes are the designer's twips; a pixel is 15 twips.
struct ControlRow {
    Kind kind;
    std::string_view name;
    In in;
    std::string_view caption;
    int left, top, width, height;
    int tabIndex;
    Font font;
};

constexpr int kClientWidth = 7545;
constexpr int kClientHeight = 3975;
constexpr std::string_view kFrame = "Frame1";

// The frame comes before the controls it holds.
// clang-format off
constexpr std::array kControls{
    ControlRow{Kind::OperationList, "lstOp",         In::Form,  "",                    120,  120,  735,  450,  0, Font::Default},
    ControlRow{Kind::Button,        "cmdOp",         In::Form,  "Выбор",               120,  600,  735,  495,  3, Font::Default},
    ControlRow{Kind::ExpressionBox, "txtExpression", In::Form,  "",                    960,  120,  6495, 960,  1, Font::Default},
    ControlRow{Kind::Caption,       "Label7",        In::Form,  "Результат:",          960,  1200, 1575, 375, 26, Font::Bold12},
    ControlRow{Kind::TextBox,       "Text1",         In::Form,  "",                    2520, 1200, 4935, 375,  4, Font::Default},
    ControlRow{Kind::Button,        "cmdCalc",       In::Form,  "Расчет",              4800, 1680, 1215, 375,  2, Font::Default},
    ControlRow{Kind::Button,        "Command1",      In::Form,  "CE",                  6120, 1680, 1215, 375,  5, Font::Default},
    ControlRow{Kind::Frame,         kFrame,          In::Form,  "Запомнить результат", 0,    2040, 7455, 1815, 6, Font::Bold8},
    ControlRow{Kind::Button,        "c1",            In::Frame, "1",                   120,  360,  495,  255, 12, Font::Bold8},
    ControlRow{Kind::Button,        "c2",            In::Frame, "2",                   120,  600,  495,  255,  7, Font::Bold8},
    ControlRow{Kind::Button,        "c3",            In::Frame, "3",                   120,  840,  495,  255,  8, Font::Bold8},
    ControlRow{Kind::Slot,          "Label1",        In::Frame, "",                    720,  360,  495,  255, 13, Font::Default},
    ControlRow{Kind::Slot,          "Label2",        In::Frame, "",                    720,  600,  495,  255, 14, Font::Default},
    ControlRow{Kind::Slot,          "Label3",        In::Frame, "",                    720,  840,  495,  255, 15, Font::Default},
    ControlRow{Kind::TextBox,       "Text2(0)",      In::Frame, "",                    1320, 360,  2295, 285, 20, Font::Default},
    ControlRow{Kind::TextBox,       "Text2(1)",      In::Frame, "",                    1320, 600,  2295, 285, 21, Font::Default},
    ControlRow{Kind::TextBox,       "Text2(2)",      In::Frame, "",                    1320, 840,  2295, 285, 22, Font::Default},
    ControlRow{Kind::Button,        "c4",            In::Frame, "4",                   3720, 360,  495,  255,  9, Font::Bold8},
    ControlRow{Kind::Button,        "c5",            In::Frame, "5",                   3720, 600,  495,  255, 10, Font::Bold8},
    ControlRow{Kind::Button,        "c6",            In::Frame, "6",                   3720, 840,  495,  255, 11, Font::Bold8},
    ControlRow{Kind::Slot,          "Label4",        In::Frame, "",                    4320, 360,  495,  255, 16, Font::Default},
    ControlRow{Kind::Slot,          "Label5",        In::Frame, "",                    4320, 600,  495,  255, 17, Font::Default},
    ControlRow{Kind::Slot,          "Label6",        In::Frame, "",                    4320, 840,  495,  255, 18, Font::Default},
    ControlRow{Kind::TextBox,       "Text2(3)",      In::Frame, "",                    4920, 360,  2415, 285, 23, Font::Default},
    ControlRow{Kind::TextBox,       "Text2(4)",      In::Frame, "",                    4920, 600,  2415, 285, 24, Font::Default},
    ControlRow{Kind::TextBox,       "Text2(5)",      In::Frame, "",                    4920, 840,  2415, 285, 25, Font::Default},
    ControlRow{Kind::Button,        "Command2",      In::Frame, "CE",                  120,  1320, 1455, 375, 19, Font::Default},
    ControlRow{Kind::Button,        "Command3",      In::Frame, "выход ",              1680, 1320, 1335, 375, 27, Font::Default},
    ControlRow{Kind::Button,        "Command4",      In::Frame, "?",                   6120, 1320, 1215, 375, 28, Font::Bold9},
};
// clang-format on

constexpr std::array kOperations{
    "(", ")", "+", "-", "*", "/", "^", "%", "Sin", "Cos", "Tan", "Atn", "exp", "log", "pi", "e",
};

constexpr int pixels(int twips) { return twips / 15; }

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The sans-serif face stands in for the designer's bitmap font.
QFont defaultFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(false);  // also inside the frame, whose caption is bold
    return font;
}

QFont boldFont(qreal points) {
    QFont font = defaultFont();
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QFont fontOf(Font font) {
    switch (font) {
        case Font::Default:
            return defaultFont();
        case Font::Bold8:
            return boldFont(8.25);
        case Font::Bold9:
            return boldFont(9.75);
        case Font::Bold12:
            return boldFont(12);
    }
    return defaultFont();
}

QWidget* createControl(const ControlRow& row, QWidget& parent) {
    const QString caption = toQString(row.caption);
    switch (row.kind) {
        case Kind::OperationList: {
            auto* list = new formkit::ListBox(&parent);
            for (const char* operation : kOperations) list->addItem(QString::fromUtf8(operation));
            return list;
        }
        case Kind::Button:
            return new QPushButton(caption, &parent);
        case Kind::ExpressionBox: {
            auto* box = new QPlainTextEdit(&parent);
            box->setTabChangesFocus(true);
            return box;
        }
        case Kind::TextBox:
            return new QLineEdit(&parent);
        case Kind::Caption:
            return new QLabel(caption, &parent);
        case Kind::Slot: {
            auto* slot = new formkit::ClickLabel(&parent);
            // A slot shows the stored text as it is, never as markup.
            slot->setTextFormat(Qt::PlainText);
            slot->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            return slot;
        }
        case Kind::Frame:
            return new QGroupBox(caption, &parent);
    }
    return nullptr;
}

}  // namespace

void createControls(QWidget& form) {
    form.setFixedSize(pixels(kClientWidth), pixels(kClientHeight));

    QWidget* frame = nullptr;
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlRow& row : kControls) {
        QWidget* control = createControl(row, row.in == In::Form ? form : *frame);
        control->setObjectName(toQString(row.name));
        control->setGeometry(pixels(row.left), pixels(row.top), pixels(row.width),
                             pixels(row.height));
        control->setFont(fontOf(row.font));
        if (row.name == kFrame) frame = control;
        // Labels and the frame take no focus; the chain holds the others only.
        if (control->focusPolicy() & Qt::TabFocus) tabOrder.emplace_back(row.tabIndex, control);
    }

    std::ranges::sort(tabOrder, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
    tabOrder.front().second->setFocus();
}

}  // namespace calculator
