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

enum class Kind { List, Button, Editor, TextBox, Caption, Slot, Frame };
enum class Font { Normal, Bold8, Bold9, Bold12 };
enum class In { OnForm, InFrame };
using enum Kind;
using enum Font;
using enum In;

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
constexpr std::array<ControlRow, 29> kControls{{
    {List,    "lstOp",         OnForm,  "",                    120,  120,  735,  450,  0,  Normal},
    {Button,  "cmdOp",         OnForm,  "Выбор",               120,  600,  735,  495,  3,  Normal},
    {Editor,  "txtExpression", OnForm,  "",                    960,  120,  6495, 960,  1,  Normal},
    {Caption, "Label7",        OnForm,  "Результат:",          960,  1200, 1575, 375,  26, Bold12},
    {TextBox, "Text1",         OnForm,  "",                    2520, 1200, 4935, 375,  4,  Normal},
    {Button,  "cmdCalc",       OnForm,  "Расчет",              4800, 1680, 1215, 375,  2,  Normal},
    {Button,  "Command1",      OnForm,  "CE",                  6120, 1680, 1215, 375,  5,  Normal},
    {Frame,   kFrame,          OnForm,  "Запомнить результат", 0,    2040, 7455, 1815, 6,  Bold8},
    {Button,  "c1",            InFrame, "1",                   120,  360,  495,  255,  12, Bold8},
    {Button,  "c2",            InFrame, "2",                   120,  600,  495,  255,  7,  Bold8},
    {Button,  "c3",            InFrame, "3",                   120,  840,  495,  255,  8,  Bold8},
    {Slot,    "Label1",        InFrame, "",                    720,  360,  495,  255,  13, Normal},
    {Slot,    "Label2",        InFrame, "",                    720,  600,  495,  255,  14, Normal},
    {Slot,    "Label3",        InFrame, "",                    720,  840,  495,  255,  15, Normal},
    {TextBox, "Text2(0)",      InFrame, "",                    1320, 360,  2295, 285,  20, Normal},
    {TextBox, "Text2(1)",      InFrame, "",                    1320, 600,  2295, 285,  21, Normal},
    {TextBox, "Text2(2)",      InFrame, "",                    1320, 840,  2295, 285,  22, Normal},
    {Button,  "c4",            InFrame, "4",                   3720, 360,  495,  255,  9,  Bold8},
    {Button,  "c5",            InFrame, "5",                   3720, 600,  495,  255,  10, Bold8},
    {Button,  "c6",            InFrame, "6",                   3720, 840,  495,  255,  11, Bold8},
    {Slot,    "Label4",        InFrame, "",                    4320, 360,  495,  255,  16, Normal},
    {Slot,    "Label5",        InFrame, "",                    4320, 600,  495,  255,  17, Normal},
    {Slot,    "Label6",        InFrame, "",                    4320, 840,  495,  255,  18, Normal},
    {TextBox, "Text2(3)",      InFrame, "",                    4920, 360,  2415, 285,  23, Normal},
    {TextBox, "Text2(4)",      InFrame, "",                    4920, 600,  2415, 285,  24, Normal},
    {TextBox, "Text2(5)",      InFrame, "",                    4920, 840,  2415, 285,  25, Normal},
    {Button,  "Command2",      InFrame, "CE",                  120,  1320, 1455, 375,  19, Normal},
    {Button,  "Command3",      InFrame, "выход ",              1680, 1320, 1335, 375,  27, Normal},
    {Button,  "Command4",      InFrame, "?",                   6120, 1320, 1215, 375,  28, Bold9},
}};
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
        case Font::Normal:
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
        case Kind::List: {
            auto* list = new formkit::ListBox(&parent);
            for (const char* operation : kOperations) list->addItem(QString::fromUtf8(operation));
            return list;
        }
        case Kind::Button:
            return new QPushButton(caption, &parent);
        case Kind::Editor: {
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
        QWidget* control = createControl(row, row.in == In::OnForm ? form : *frame);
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
