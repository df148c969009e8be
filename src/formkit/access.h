// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string_view>

#include "fields/fields.h"

// Name-based access to the controls of a program's windows. A window's object
// name is its form name ("Form1"); a control's object name is its control name
// ("Text7"), unique within its window.
namespace formkit {

// The text a Reader sees: a line edit's or plain text edit's text, a combo
// box's current text, the caption of a label, button or frame, the text of a
// list box's selected row (empty when none).
QString controlText(const QWidget& control);

// The background of a text box, combo box or list box: the menu colour when
// disabled, the window colour when enabled. Fixed at the desktop's standard
// colours (#F0F0F0 and white), so a form looks the same under every style.
QColor fieldBackground(bool enabled);

// Enables or disables a control; a text box, combo box or list box also takes
// the matching background. The forms use it at load as well as in writes.
void setFieldEnabled(QWidget& control, bool enabled);

// Applies one write to a control. A disabled text box, combo box or list box
// takes the disabled background (the menu colour), an enabled one the window
// colour. Selecting an option button raises its `selected` event.
void applyWrite(QWidget& control, const fields::Write& write);

// The windows of one program, as a Reader over qualified control names
// (Form1.Text7). With a default form, a name without a prefix means a
// control of that form (Numrik: "txtExpression").
class Forms : public fields::Reader {
public:
    explicit Forms(QString defaultForm = {});

    void add(QWidget& window);
    QWidget* form(const QString& name) const;
    // The control of that name, or nullptr (also when its form does not exist).
    QWidget* control(std::string_view qualifiedName) const;

    std::string text(std::string_view control) const override;
    bool selected(std::string_view control) const override;

    // Applies the writes in order (a write to an unknown control is a
    // programming error and asserts).
    void apply(const fields::Writes& writes) const;

private:
    QString defaultForm_;
    QList<QPointer<QWidget>> windows_;
    // The controls found so far by qualified name: a search through every descendant of
    // a window costs more than the rest of a read. A control deleted since is searched again.
    mutable QHash<QString, QPointer<QWidget>> found_;
};

}  // namespace formkit
