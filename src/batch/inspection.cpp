// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QTableWidget>
#include <QWidget>
#include <array>

#include "batch/actions.h"
#include "batch/batch.h"
#include "batch/list_escapes.h"
#include "batch/lookup.h"
#include "batch/printed_text.h"
#include "formkit/access.h"
#include "formkit/field_marks.h"
#include "formkit/multi_line.h"

namespace batch {

namespace {

// Turns the name given to `print` into its output lines. inspect first looks for a table of that
// name and gives one line for the header and one for each row; any other name goes to valueOf,
// which yields a single value. Settings such as .Enabled or .Typed are found by their suffix in a
// table of reader functions. A name that cannot be read ends in a Refusal, which passes through
// inspect to its caller.
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Only a checkable button has a Value, so a label or a plain push button is refused. The name
// serves the error text alone.
QString value(const QWidget& control, const QString& name) {
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || !button->isCheckable())
        throw Refusal(echoedName(name) + QStringLiteral(" has no Value"));
    return flag(button->isChecked());
}

// read gets the name with the suffix already cut off, so a refusal names the control itself.
struct Property {
    const char* suffix;
    QString (*read)(const QWidget& control, const QString& name);
};

// The control's own settings, as its form would show them even while the
// form itself is hidden.
constexpr std::array properties = {
    Property{".Enabled",
             [](const QWidget& c, const QString&) { return flag(c.isEnabledTo(c.window())); }},
    Property{".Visible",
             [](const QWidget& c, const QString&) { return flag(c.isVisibleTo(c.window())); }},
    Property{".Value", value},
    Property{".ToolTipText", [](const QWidget& c, const QString&) { return c.toolTip(); }},
    // The mark at a field: its text, and whether it is a stale or a typed-over result.
    Property{".Warning", [](const QWidget& c, const QString&) { return formkit::markOf(c).text; }},
    Property{".Stale",
             [](const QWidget& c, const QString&) { return flag(formkit::markOf(c).stale); }},
    Property{".Typed",
             [](const QWidget& c, const QString&) { return flag(formkit::markOf(c).typed); }},
};

// FORM.Caption: the caption of the window of that form.
std::optional<QString> windowCaption(const formkit::Forms& forms, const QString& name) {
    // Both a missing suffix and an unknown form give nullopt, so valueOf goes on searching.
    // "Form2.Caption" asks for the form "Form2".
    const QLatin1String suffix(".Caption");
    if (!name.endsWith(suffix)) return std::nullopt;
    const QWidget* form = forms.form(name.chopped(suffix.size()));
    if (form == nullptr) return std::nullopt;
    return form->windowTitle();
}

// The order decides which meaning wins: the host's pseudo value, then a control of exactly this
// name, and only then a suffix. A control whose full name ended in ".Value" would thus print its
// text.
QString valueOf(Host& host, const QString& name) {
    if (const std::optional<QString> pseudo = host.pseudoValue(name)) return *pseudo;
    const formkit::Forms& forms = host.forms();
    if (const QWidget* control = forms.control(name.toStdString())) {
        const QString text = formkit::controlText(*control);
        // The escapes must be made here: inspect passes the value through oneLine, which would
        // turn raw line breaks into blanks.
        return formkit::isMultiLine(*control) ? escapedList(text) : text;
    }
    if (const std::optional<QString> caption = windowCaption(forms, name)) return *caption;
    // Each suffix has its only dot in front, so at most one of them can match and their order is
    // free.
    for (const Property& property : properties) {
        const QLatin1String suffix(property.suffix);
        if (name.endsWith(suffix)) {
            const QString control = name.chopped(suffix.size());
            return property.read(existingControl(forms, control), control);
        }
    }
    return formkit::controlText(existingControl(forms, name));
}

// Joining comes before oneLine, so a line break inside a cell cannot split the row: cells "a" and
// "b" of T give "T=a;b".
QString rowLine(const QString& name, const QStringList& cells) {
    return name + QLatin1Char('=') + oneLine(cells.join(QLatin1Char(';')));
}

QStringList tableLines(const QTableWidget& table, const QString& name) {
    QStringList header;
    for (int c = 0; c < table.columnCount(); ++c) {
        // A header or cell that was never set has no item. Its empty text keeps the later columns
        // in place, as in "a;;c".
        const QTableWidgetItem* item = table.horizontalHeaderItem(c);
        header << (item ? item->text() : QString());
    }
    QStringList lines{rowLine(name, header)};
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            cells << (item ? item->text() : QString());
        }
        lines << rowLine(name, cells);
    }
    return lines;
}

}  // namespace

QStringList inspect(Host& host, const QString& name) {
    // qobject_cast passes a null pointer on as null, so a name that is no control also falls
    // through to valueOf.
    if (const auto* table =
            qobject_cast<const QTableWidget*>(host.forms().control(name.toStdString())))
        return tableLines(*table, name);
    return {name + QLatin1Char('=') + oneLine(valueOf(host, name))};
}

}  // namespace batch
