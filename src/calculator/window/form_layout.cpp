// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/window/form_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <array>
#include <string_view>
#include <vector>

#include "calculator/window/expression_wrap.h"
#include "calculator/window/memory_slot_label.h"
#include "formkit/controls.h"
#include "formkit/layout.h"

namespace calculator {
namespace {

// Builds the form's widgets from one constant table. createControls walks the rows in order:
// createControl makes the widget for the row's kind, formkit::place receives its name, geometry
// and font, and its tab index is collected for the ordering at the end. Row order therefore
// decides creation, while tabIndex alone decides the keyboard order. The object names in the table
// are the link to the form's code, so renaming a row means changing the lookups as well.
enum class Kind { List, Button, Editor, TextBox, Caption, Slot, Frame };
enum class Font { Plain, Bold8, Bold9, Bold12 };
enum class In { OnForm, InFrame };
using enum Kind;
using enum Font;
using enum In;

// One control of the form. The caption counts only for the kinds Button, Caption and Frame;
// createControl ignores it for the others, whose rows leave it empty.
struct ControlRow {
    Kind kind;
    std::string_view name;
    In in;
    std::string_view caption;
    // Left, top, width and height, measured from the parent's corner: c1 at top 360 inside the
    // frame, itself at 2040, lies 2400 below the top of the form.
    formkit::Twips geometry;
    // The rows use 0 to 28 once each, independent of their position: cmdOp is the second row but
    // has index 3. A new control needs a free number, or the ones after it have to move up.
    int tabIndex;
    Font font;
};

// In twips, like the table. The frame ends at 0 + 7455 across and 2040 + 1815 = 3855 down, which
// leaves margins of 90 and 120; moving or enlarging it may need a larger client area.
constexpr int kClientWidth = 7545;
constexpr int kClientHeight = 3975;
// Shared by the frame's row and the test in createControls that recognises it, so that the two
// cannot drift apart.
constexpr std::string_view kFrame = "Frame1";

// The frame comes before the controls it holds.
// clang-format off
constexpr std::array<ControlRow, 29> kControls{{
    {List,    "lstOp",         OnForm,  "",                    { 120,  120,  735,  450},  0, Plain},
    {Button,  "cmdOp",         OnForm,  "Выбор",               { 120,  600,  735,  495},  3, Plain},
    {Editor,  "txtExpression", OnForm,  "",                    { 960,  120, 6495,  960},  1, Plain},
    {Caption, "Label7",        OnForm,  "Результат:",          { 960, 1200, 1575,  375}, 26, Bold12},
    {TextBox, "Text1",         OnForm,  "",                    {2520, 1200, 4935,  375},  4, Plain},
    {Button,  "cmdCalc",       OnForm,  "Расчет",              {4800, 1680, 1215,  375},  2, Plain},
    {Button,  "Command1",      OnForm,  "CE",                  {6120, 1680, 1215,  375},  5, Plain},
    {Frame,   kFrame,          OnForm,  "Запомнить результат", {   0, 2040, 7455, 1815},  6, Bold8},
    {Button,  "c1",            InFrame, "1",                   { 120,  360,  495,  255}, 12, Bold8},
    {Button,  "c2",            InFrame, "2",                   { 120,  600,  495,  255},  7, Bold8},
    {Button,  "c3",            InFrame, "3",                   { 120,  840,  495,  255},  8, Bold8},
    {Slot,    "Label1",        InFrame, "",                    { 720,  360,  495,  255}, 13, Plain},
    {Slot,    "Label2",        InFrame, "",                    { 720,  600,  495,  255}, 14, Plain},
    {Slot,    "Label3",        InFrame, "",                    { 720,  840,  495,  255}, 15, Plain},
    {TextBox, "Text2(0)",      InFrame, "",                    {1320,  360, 2295,  285}, 20, Plain},
    {TextBox, "Text2(1)",      InFrame, "",                    {1320,  600, 2295,  285}, 21, Plain},
    {TextBox, "Text2(2)",      InFrame, "",                    {1320,  840, 2295,  285}, 22, Plain},
    {Button,  "c4",            InFrame, "4",                   {3720,  360,  495,  255},  9, Bold8},
    {Button,  "c5",            InFrame, "5",                   {3720,  600,  495,  255}, 10, Bold8},
    {Button,  "c6",            InFrame, "6",                   {3720,  840,  495,  255}, 11, Bold8},
    {Slot,    "Label4",        InFrame, "",                    {4320,  360,  495,  255}, 16, Plain},
    {Slot,    "Label5",        InFrame, "",                    {4320,  600,  495,  255}, 17, Plain},
    {Slot,    "Label6",        InFrame, "",                    {4320,  840,  495,  255}, 18, Plain},
    {TextBox, "Text2(3)",      InFrame, "",                    {4920,  360, 2415,  285}, 23, Plain},
    {TextBox, "Text2(4)",      InFrame, "",                    {4920,  600, 2415,  285}, 24, Plain},
    {TextBox, "Text2(5)",      InFrame, "",                    {4920,  840, 2415,  285}, 25, Plain},
    {Button,  "Command2",      InFrame, "CE",                  { 120, 1320, 1455,  375}, 19, Plain},
    {Button,  "Command3",      InFrame, "выход ",              {1680, 1320, 1335,  375}, 27, Plain},
    {Button,  "Command4",      InFrame, "?",                   {6120, 1320, 1215,  375}, 28, Bold9},
}};
// clang-format on

constexpr std::array kOperations{
    "(", ")", "+", "-", "*", "/", "^", "%", "Sin", "Cos", "Tan", "Atn", "exp", "log", "pi", "e",
};

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The enumerators' numbers are rounded names: Bold8 asks for 8.25 and Bold9 for 9.75. Plain passes
// no size and leaves it to fontWith.
QFont fontOf(Font font) {
    using formkit::fontWith;
    using formkit::Weight;
    switch (font) {
        case Font::Plain:
            return fontWith(Weight::Plain);
        case Font::Bold8:
            return fontWith(Weight::Bold, 8.25);
        case Font::Bold9:
            return fontWith(Weight::Bold, 9.75);
        case Font::Bold12:
            return fontWith(Weight::Bold, 12);
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new enumerator is not handled.
    return fontWith(Weight::Plain);
}

// The new widget belongs to the parent passed in, which deletes it, so callers must not.
QWidget* createControl(const ControlRow& row, QWidget& parent) {
    const QString caption = toQString(row.caption);
    switch (row.kind) {
        case Kind::List: {
            auto* list = new formkit::ListBox(&parent);
            // The list shows the operations in the order of kOperations, and the text of an entry
            // is what goes into the expression.
            for (const char* operation : kOperations) list->addItem(QString::fromUtf8(operation));
            return list;
        }
        case Kind::Button:
            return new QPushButton(caption, &parent);
        case Kind::Editor: {
            auto* box = new QPlainTextEdit(&parent);
            // Tab moves on to the next control, as in the single-line boxes, instead of typing a
            // tab into the expression.
            box->setTabChangesFocus(true);
            // Replaces the box's document with an empty one, so it has to run while the box is
            // still new and holds no text.
            wrapByLength(*box);
            return box;
        }
        case Kind::TextBox:
            return new QLineEdit(&parent);
        case Kind::Caption:
            return new QLabel(caption, &parent);
        case Kind::Slot:
            return new MemorySlotLabel(&parent);
        case Kind::Frame:
            return new QGroupBox(caption, &parent);
    }
    return nullptr;
}

}  // namespace

void createControls(QWidget& form) {
    form.setFixedSize(formkit::toPixels(kClientWidth), formkit::toPixels(kClientHeight));

    // Stays null until the frame's own row is reached. A row marked InFrame placed above it in the
    // table would dereference this null pointer.
    QWidget* frame = nullptr;
    std::vector<formkit::TabStop> tabStops;
    for (const ControlRow& row : kControls) {
        QWidget* control = createControl(row, row.in == In::OnForm ? form : *frame);
        formkit::place(*control, row.name, row.geometry, fontOf(row.font));
        // From here on, InFrame rows have a parent. The frame's own row is OnForm and was created
        // without needing it.
        if (row.name == kFrame) frame = control;
        // Collected rather than chained at once, because the rows are not in tab order: c1 comes
        // before c2 here but has index 12 against 7.
        tabStops.push_back({row.tabIndex, control});
    }
    // Needs the complete list, so it runs after the loop; the widget that orderTabs returns
    // receives the initial focus.
    formkit::orderTabs(std::move(tabStops))->setFocus();
}

}  // namespace calculator
