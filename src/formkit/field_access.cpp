// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTextEdit>

#include "formkit/access.h"

namespace formkit {

namespace {

// The text exactly: QString::fromStdString would drop a byte order mark at its start.
QString exactText(const std::string& text) {
    // Despite its name, ConvertInitialBom keeps the mark as a character: the bytes EF BB BF 41
    // become U+FEFF and "A", two characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// The kinds whose palette setFieldEnabled changes; a label, button or frame keeps its own.
bool hasFieldBackground(const QWidget& control) {
    return qobject_cast<const QLineEdit*>(&control) ||
           qobject_cast<const QPlainTextEdit*>(&control) ||
           qobject_cast<const QTextEdit*>(&control) || qobject_cast<const QComboBox*>(&control) ||
           qobject_cast<const QListWidget*>(&control);
}

// The counterpart of controlText, over the same kinds: a kind added to one needs its branch in the
// other, or a written text does not read back.
void setText(QWidget& control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(&control))
        rich->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(&control))
        combo->setCurrentText(text);  // the edit text of an editable box; raises no `activated`
    else if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(&control))
        frame->setTitle(text);
    else if (auto* list = qobject_cast<QListWidget*>(&control)) {
        // With rows A, B, B the text "B" selects the second row, the first match. When no row
        // matches, only the selection goes and the current row stays, which is why controlText and
        // ListBox::pickCurrentRow look at the selection.
        const QList<QListWidgetItem*> rows = list->findItems(text, Qt::MatchExactly);
        if (rows.isEmpty())
            list->clearSelection();
        else
            list->setCurrentItem(rows.first());
    } else
        qWarning("formkit: %s has no text", qPrintable(control.objectName()));
}

// An auto-exclusive button refuses to be cleared while it is its group's
// selected one; code may clear it all the same.
void setSelected(QWidget& control, bool selected) {
    auto* button = qobject_cast<QAbstractButton*>(&control);
    if (!button || !button->isCheckable()) {
        qWarning("formkit: %s cannot be selected", qPrintable(control.objectName()));
        return;
    }
    const bool exclusive = button->autoExclusive();
    // Exclusivity has to be off before the button is cleared, or Qt ignores the call. It stays on
    // for a selection, so that Qt clears the other buttons of the group.
    if (!selected) button->setAutoExclusive(false);
    // A change raises `toggled` at once, so an OptionButton's `selected` handlers run inside this
    // call, before any later write.
    button->setChecked(selected);
    button->setAutoExclusive(exclusive);
}

}  // namespace

QString controlText(const QWidget& control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(&control)) return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(&control)) return rich->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
    if (auto* list = qobject_cast<const QListWidget*>(&control)) {
        const QList<QListWidgetItem*> rows = list->selectedItems();
        return rows.isEmpty() ? QString() : rows.first()->text();
    }
    // Any other kind reads as empty without a warning, whereas setText warns about it.
    return {};
}

QColor fieldBackground(bool enabled) {
    return enabled ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xF0, 0xF0, 0xF0);
}

void setFieldEnabled(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
    if (!hasFieldBackground(control)) return;
    QPalette palette = control.palette();
    // Without a colour group, Base is set for the active, inactive and disabled states alike. The
    // colour therefore does not follow a plain setEnabled; a change of state has to come through
    // here to keep the two in step.
    palette.setColor(QPalette::Base, fieldBackground(enabled));
    control.setPalette(palette);
}

void applyWrite(QWidget& control, const fields::Write& write) {
    const QString value = exactText(write.value);
    // Exactly "1" means on; "0", "true" and an empty value all mean off. Focus ignores the value.
    const bool on = write.value == "1";
    switch (write.property) {
        case fields::Property::Text:
            setText(control, value);
            break;
        case fields::Property::Enabled:
            setFieldEnabled(control, on);
            break;
        case fields::Property::Visible:
            control.setVisible(on);
            break;
        case fields::Property::ToolTip:
            control.setToolTip(value);
            break;
        case fields::Property::Selected:
            setSelected(control, on);
            break;
        case fields::Property::Focus:
            control.setFocus(Qt::OtherFocusReason);
            break;
    }
}

}  // namespace formkit
