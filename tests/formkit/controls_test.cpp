#include "formkit/controls.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using formkit::ClickLabel;
using formkit::ComboBox;
using formkit::ListBox;
using formkit::OptionButton;

// Drives the controls as a user would, on a shown window, and counts their events.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void optionSelectedOncePerSelection();
    void optionClearedRaisesNothing();
    void optionClickedWhenSelectedRaisesNothing_data();
    void optionClickedWhenSelectedRaisesNothing();

    void listPickedOncePerMouseClick();
    void listPickedByArrowKeys();
    void listDoubleClickIsOnePick();
    void listRowsSetByCodeRaiseNothing();
    void listPickIsTheUsersSelection();

    void comboTypedTextRaisesNothing_data();
    void comboTypedTextRaisesNothing();
    void comboWheelChangesNothing();
    void comboPickedByMouseInTheList_data();
    void comboPickedByMouseInTheList();
    void comboPickedByKeyboardInTheList_data();
    void comboPickedByKeyboardInTheList();
    void comboListClosedWithoutPickRaisesNothing();
    void comboArrowInTheFieldOpensTheList();
    void comboSetByCodeRaisesNothing();
    void comboPickIsTheUsersPick();

    void labelClickedOnReleaseInside();

private:
    QPoint rowCentre(int row) const;
    // On the indicator: the button is wider than its caption, and only the
    // indicator and the caption take clicks.
    static void clickOption(OptionButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }

    void activate() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void typeIntoCombo(const QString& text) {
        combo_->lineEdit()->setFocus();
        combo_->lineEdit()->clear();
        QTest::keyClicks(combo_->lineEdit(), text);
    }
    void openComboList() {
        combo_->showPopup();
        QTRY_VERIFY(combo_->view()->isVisible());
    }
    void clickInComboList(int row) {
        QAbstractItemView* list = combo_->view();
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    std::unique_ptr<QWidget> window_;
    ComboBox* combo_ = nullptr;
    OptionButton* first_ = nullptr;
    OptionButton* second_ = nullptr;
    ListBox* list_ = nullptr;
    ClickLabel* label_ = nullptr;
};

void ControlsTest::init() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    first_ = new OptionButton("прямая");
    second_ = new OptionButton("кривая");
    list_ = new ListBox;
    list_->addItems({"+", "-", "*", "-"});
    label_ = new ClickLabel;
    label_->setText("Postfix");
    combo_ = new ComboBox;
    combo_->addItems({"1", "2", "3", "7 "});
    for (QWidget* control : std::initializer_list<QWidget*>{first_, second_, list_, label_, combo_})
        layout->addWidget(control);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ControlsTest::cleanup() { window_.reset(); }

QPoint ControlsTest::rowCentre(int row) const {
    return list_->visualItemRect(list_->item(row)).center();
}

void ControlsTest::optionSelectedOncePerSelection() {
    QSignalSpy firstSelected(first_, &OptionButton::selected);
    QSignalSpy secondSelected(second_, &OptionButton::selected);

    first_->setChecked(true);
    QCOMPARE(firstSelected.count(), 1);
    first_->setChecked(true);  // already selected: no change, no event
    QCOMPARE(firstSelected.count(), 1);

    clickOption(second_);
    QCOMPARE(secondSelected.count(), 1);
    QVERIFY(!first_->isChecked());
    QCOMPARE(firstSelected.count(), 1);

    QTest::keyClick(first_, Qt::Key_Space);
    QCOMPARE(firstSelected.count(), 2);
    QCOMPARE(secondSelected.count(), 1);
}

void ControlsTest::optionClearedRaisesNothing() {
    second_->setChecked(true);
    QSignalSpy secondSelected(second_, &OptionButton::selected);
    first_->click();
    QVERIFY(!second_->isChecked());
    QCOMPARE(secondSelected.count(), 0);
}

void ControlsTest::optionClickedWhenSelectedRaisesNothing_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("mouse") << 0;
    QTest::newRow("keyboard") << 1;
    QTest::newRow("click()") << 2;
}

// A click on the selected button changes nothing, so its handler does not run
// again over what the user has typed since.
void ControlsTest::optionClickedWhenSelectedRaisesNothing() {
    QFETCH(int, way);
    first_->setChecked(true);
    QSignalSpy selected(first_, &OptionButton::selected);
    for (int clicks = 1; clicks <= 2; ++clicks) {
        if (way == 0)
            clickOption(first_);
        else if (way == 1)
            QTest::keyClick(first_, Qt::Key_Space);
        else
            first_->click();
        QVERIFY(first_->isChecked());
    }
    QCOMPARE(selected.count(), 0);
    clickOption(second_);
    clickOption(first_);
    QCOMPARE(selected.count(), 1);
}

void ControlsTest::listPickedOncePerMouseClick() {
    QSignalSpy picked(list_, &ListBox::picked);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 1);
    QCOMPARE(list_->currentRow(), 1);

    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.last().at(0).toInt(), 1);

    const QPoint belowRows = list_->visualItemRect(list_->item(3)).bottomLeft() + QPoint(2, 20);
    QVERIFY(!list_->itemAt(belowRows));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, belowRows);
    QCOMPARE(picked.count(), 2);

    QTest::mouseClick(list_->viewport(), Qt::RightButton, {}, rowCentre(2));
    QCOMPARE(picked.count(), 2);
}

void ControlsTest::listPickedByArrowKeys() {
    list_->setCurrentRow(2);
    list_->setFocus();
    QSignalSpy picked(list_, &ListBox::picked);

    QTest::keyClick(list_, Qt::Key_Down);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 3);

    QTest::keyClick(list_, Qt::Key_Down);  // already on the last row
    QCOMPARE(picked.count(), 1);

    QTest::keyClick(list_, Qt::Key_Up);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.last().at(0).toInt(), 2);
    QCOMPARE(list_->selectedItems(), QList<QListWidgetItem*>{list_->item(2)});
}

// Sent through the window as the windowing system would, so that the
// second press becomes the double click.
void ControlsTest::listDoubleClickIsOnePick() {
    QSignalSpy picked(list_, &ListBox::picked);
    QSignalSpy doubleClicked(list_, &QListWidget::itemDoubleClicked);
    const QPoint inWindow = list_->viewport()->mapTo(window_.get(), rowCentre(2));
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 2);
    QCOMPARE(doubleClicked.count(), 1);
}

void ControlsTest::listRowsSetByCodeRaiseNothing() {
    QSignalSpy picked(list_, &ListBox::picked);
    list_->setCurrentRow(0);
    list_->setCurrentRow(3);
    list_->clearSelection();
    QCOMPARE(picked.count(), 0);
}

void ControlsTest::listPickIsTheUsersSelection() {
    QSignalSpy picked(list_, &ListBox::picked);
    list_->pick(2);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 2);
    QCOMPARE(list_->currentRow(), 2);
    QVERIFY(list_->item(2)->isSelected());

    list_->pick(2);
    QCOMPARE(picked.count(), 2);

    list_->pick(4);
    list_->pick(-1);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(list_->currentRow(), 2);
}

// Qt's own combo box takes a typed text that matches an item for a choice when
// Enter is pressed in the field or the field is left.
void ControlsTest::comboTypedTextRaisesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("click elsewhere") << 0;
}

void ControlsTest::comboTypedTextRaisesNothing() {
    QFETCH(int, key);
    activate();
    QSignalSpy picked(combo_, &ComboBox::picked);
    typeIntoCombo("3");
    if (key == 0)
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(0));
    else
        QTest::keyClick(combo_->lineEdit(), Qt::Key(key));
    QVERIFY(key == Qt::Key_Return || key == Qt::Key_Enter || !combo_->lineEdit()->hasFocus());
    QCOMPARE(combo_->currentText(), "3");
    QCOMPARE(picked.count(), 0);
}

void ControlsTest::comboWheelChangesNothing() {
    combo_->setCurrentIndex(1);
    QSignalSpy picked(combo_, &ComboBox::picked);
    QSignalSpy indexChanged(combo_, &QComboBox::currentIndexChanged);
    const QPoint centre = combo_->rect().center();
    for (QWidget* target : std::initializer_list<QWidget*>{combo_, combo_->lineEdit()}) {
        for (const int delta : {-120, 120, 120}) {
            QWheelEvent wheel(centre, target->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
        }
    }
    QCOMPARE(combo_->currentIndex(), 1);
    QCOMPARE(combo_->currentText(), "2");
    QCOMPARE(indexChanged.count(), 0);
    QCOMPARE(picked.count(), 0);
}

void ControlsTest::comboPickedByMouseInTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("another item") << "" << 2;
    QTest::newRow("the shown item") << "" << 0;
    QTest::newRow("the shown item over a typed text") << "abc" << 0;
}

void ControlsTest::comboPickedByMouseInTheList() {
    QFETCH(QString, typed);
    QFETCH(int, row);
    activate();
    if (!typed.isEmpty()) typeIntoCombo(typed);
    QSignalSpy picked(combo_, &ComboBox::picked);
    openComboList();
    clickInComboList(row);
    QTRY_VERIFY(!combo_->view()->isVisible());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), row);
    QCOMPARE(combo_->currentText(), combo_->itemText(row));
    QTest::qWait(10);  // nothing more once back in the event loop
    QCOMPARE(picked.count(), 1);
}

void ControlsTest::comboPickedByKeyboardInTheList_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void ControlsTest::comboPickedByKeyboardInTheList() {
    QFETCH(int, key);
    activate();
    QSignalSpy picked(combo_, &ComboBox::picked);
    openComboList();
    QTest::keyClick(combo_->view(), Qt::Key_Down);
    QTest::keyClick(combo_->view(), Qt::Key_Down);
    QCOMPARE(picked.count(), 0);
    QTest::keyClick(combo_->view(), Qt::Key(key));
    QTRY_VERIFY(!combo_->view()->isVisible());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 2);
    QCOMPARE(combo_->currentText(), "3");
}

// A list closed without a pick leaves the field as it was, and a matching text
// typed right after is still only typed.
void ControlsTest::comboListClosedWithoutPickRaisesNothing() {
    activate();
    QSignalSpy picked(combo_, &ComboBox::picked);
    openComboList();
    QTest::keyClick(combo_->view(), Qt::Key_Down);
    QTest::keyClick(combo_->view(), Qt::Key_Escape);
    QTRY_VERIFY(!combo_->view()->isVisible());
    typeIntoCombo("2");
    QTest::keyClick(combo_->lineEdit(), Qt::Key_Return);

    openComboList();
    combo_->hidePopup();
    typeIntoCombo("3");
    QTest::keyClick(combo_->lineEdit(), Qt::Key_Tab);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(combo_->currentText(), "3");
}

void ControlsTest::comboArrowInTheFieldOpensTheList() {
    activate();
    QSignalSpy picked(combo_, &ComboBox::picked);
    combo_->lineEdit()->setFocus();
    QTest::keyClick(combo_->lineEdit(), Qt::Key_Down);
    QTRY_VERIFY(combo_->view()->isVisible());
    QCOMPARE(combo_->currentIndex(), 0);
    QTest::keyClick(combo_->view(), Qt::Key_Escape);
    QTRY_VERIFY(!combo_->view()->isVisible());
    QCOMPARE(combo_->currentText(), "1");
    QCOMPARE(picked.count(), 0);
}

void ControlsTest::comboSetByCodeRaisesNothing() {
    QSignalSpy picked(combo_, &ComboBox::picked);
    combo_->setCurrentIndex(3);
    combo_->setEditText("2");
    combo_->setCurrentText("3");
    QCOMPARE(picked.count(), 0);
    QVERIFY(combo_->isEditable());
    QCOMPARE(combo_->count(), 4);
}

void ControlsTest::comboPickIsTheUsersPick() {
    QSignalSpy picked(combo_, &ComboBox::picked);
    combo_->pick(3);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 3);
    QCOMPARE(combo_->currentText(), "7 ");

    combo_->setEditText("abc");
    combo_->pick(3);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(combo_->currentText(), "7 ");

    combo_->pick(4);
    combo_->pick(-1);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(combo_->currentIndex(), 3);
}

void ControlsTest::labelClickedOnReleaseInside() {
    QSignalSpy clicked(label_, &ClickLabel::clicked);
    QTest::mouseClick(label_, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    QTest::mousePress(label_, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
