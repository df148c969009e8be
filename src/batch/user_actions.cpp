// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "batch/actions.h"
#include "batch/batch.h"
#include "batch/list_escapes.h"
#include "batch/lookup.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "formkit/dialog_buttons.h"
#include "formkit/multi_line.h"

namespace batch {

namespace {

// Never returns, so callers go on to use a cast pointer right after the check that refuses a null
// one. `what` is read as Latin-1, so keep the literals passed here plain ASCII.
[[noreturn]] void refuse(const QString& name, const char* what) {
    throw Refusal(echoedName(name) + QLatin1Char(' ') + QLatin1String(what));
}

// As above, with the item from the script in quotes, cut to kEchoLength characters by echoed().
// arg() applies to the last literal alone, so a "%1" inside the control name stays as it is.
[[noreturn]] void refuse(const QString& name, const char* what, const QString& item) {
    throw Refusal(echoedName(name) + QLatin1Char(' ') + QLatin1String(what) +
                  QStringLiteral(" \"%1\"").arg(echoed(item)));
}

// Replaces the whole text of the control, as opposed to inserting at the caret. A combo box with a
// fixed list falls through to the refusal, because the last cast also asks for isEditable().
void type(QWidget& control, const QString& name, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        if (edit->isReadOnly()) refuse(name, "is read-only");
        edit->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        if (plain->isReadOnly()) refuse(name, "is read-only");
        // Escapes are decoded only for a multi-line box, since a script line cannot hold a line
        // break itself; any other box gets the argument literally. setPlainText leaves the caret
        // at the start, so the next line moves it to where typing would have ended.
        plain->setPlainText(formkit::isMultiLine(*plain) ? unescapedList(text) : text);
        plain->moveCursor(QTextCursor::End);
    } else if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->isEditable()) {
        combo->setEditText(text);
    } else {
        refuse(name, "is not a text box or an editable combo box");
    }
}

// Matches the whole item text, case included, in both kinds of control. Nothing is picked when no
// item matches: the refusal comes before the control is touched.
void pick(QWidget& control, const QString& name, const QString& item) {
    if (auto* list = qobject_cast<formkit::ListBox*>(&control)) {
        const QList<QListWidgetItem*> rows = list->findItems(item, Qt::MatchExactly);
        if (rows.isEmpty()) refuse(name, "has no item", item);
        // findItems answers in row order: a repeated text picks its first row.
        list->pick(list->row(rows.first()));
    } else if (auto* combo = qobject_cast<formkit::ComboBox*>(&control)) {
        const int index = combo->findText(item, Qt::MatchExactly);
        if (index < 0) refuse(name, "has no item", item);
        combo->pick(index);
    } else {
        refuse(name, "is not a list box or a combo box");
    }
}

void select(QWidget& control, const QString& name) {
    auto* option = qobject_cast<QRadioButton*>(&control);
    if (!option) refuse(name, "is not an option button");
    // click() emits clicked as a mouse press would, even when the option is already on; setChecked
    // would emit only toggled, and only on a change.
    option->click();
}

void click(QWidget& control, const QString& name) {
    // Tested ahead of the casts, because a control of this kind that is also a button would
    // otherwise be clicked by the next branch.
    if (formkit::opensDialog(control)) refuse(name, "opens a file dialog (use export PATH)");
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->click();
    else if (auto* label = qobject_cast<formkit::ClickLabel*>(&control))
        emit label->clicked();
    else
        refuse(name, "cannot be clicked");
}

// Emits itemDoubleClicked by hand, so only handlers of that signal run. It acts on the current
// item, which an earlier action must have set; without one the handlers would receive a null
// pointer.
void doubleClick(QWidget& control, const QString& name) {
    auto* list = qobject_cast<QListWidget*>(&control);
    if (!list) refuse(name, "is not a list box");
    if (!list->currentItem()) refuse(name, "has no selected item");
    emit list->itemDoubleClicked(list->currentItem());
}

// A position past the end (however large) leaves the caret at the end.
void moveCaret(Host& host, const QString& digits) {
    // The script line names no control for the caret, so the host supplies the name.
    const QString name = host.caretControl();
    if (name.isEmpty()) throw Refusal(QStringLiteral("this program has no caret control"));
    QWidget& control = usableControl(host.forms(), name);
    bool fits = false;
    const qlonglong wanted = digits.toLongLong(&fits);
    // Clamps to the text length. With 5 characters, "3" gives 3 and "9" gives 5; a number too
    // large for qlonglong leaves `fits` false and gives 5 as well. The result is at most `length`,
    // which keeps the cast to int in range.
    const auto at = [&](qsizetype length) {
        return static_cast<int>(fits ? std::min<qlonglong>(wanted, length) : length);
    };
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        edit->setCursorPosition(at(edit->text().size()));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        QTextCursor cursor = plain->textCursor();
        // characterCount() includes the final paragraph separator, so an empty document counts 1
        // and its only position is 0. textCursor() returns a copy, hence the setTextCursor that
        // follows.
        cursor.setPosition(at(plain->document()->characterCount() - 1));
        plain->setTextCursor(cursor);
    } else {
        refuse(name, "is not a text box");
    }
}

}  // namespace

// Carries out one action, and reports what cannot be done by throwing Refusal. Caret and Export
// return first because their lines name no control to look up. A click tries the menu items before
// the controls, since a QAction is not a QWidget and usableControl returns a widget.
void perform(const Action& action, Host& host) {
    if (action.verb == Verb::Caret) return moveCaret(host, action.argument);
    if (action.verb == Verb::Export) return host.exportTo(action.argument);
    if (action.verb == Verb::Click) {
        if (QAction* item = usableMenuItem(host.forms(), action.control)) return item->trigger();
    }
    QWidget& control = usableControl(host.forms(), action.control);
    switch (action.verb) {
        case Verb::Set:
            return type(control, action.control, action.argument);
        case Verb::Pick:
            return pick(control, action.control, action.argument);
        case Verb::Select:
            return select(control, action.control);
        case Verb::Click:
            return click(control, action.control);
        case Verb::DoubleClick:
            return doubleClick(control, action.control);
        // Caret and Export have already returned above. The verbs are listed in place of a
        // default, so that a compiler warning can point out a new Verb not handled here.
        case Verb::Caret:
        case Verb::Print:   // an inspection, done by the runner
        case Verb::Answer:  // taken by the question before it
        case Verb::Pdf:     // a file, written by the runner
        case Verb::Export:  // a file, written by the host
        case Verb::Save:    // design cases, kept by the host
        case Verb::Open:
        case Verb::New:
            break;
    }
}

}  // namespace batch
