// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/menu_bar.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

// A menu bar attached above a form laid out in fixed geometry.
class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void controlsKeepTheirPlaceInTheClientArea();
};

// Takes the geometry before attaching the bar as the reference. The bar's height depends on style
// and font, so it is measured as top and never written as a number.
void MenuBarTest::controlsKeepTheirPlaceInTheClientArea() {
    QWidget form;
    form.setFixedSize(300, 200);
    auto* button = new QPushButton(QStringLiteral("назад"), &form);
    button->setGeometry(10, 20, 80, 25);
    auto* frame = new QGroupBox(&form);
    frame->setGeometry(100, 0, 150, 100);
    auto* inFrame = new QPushButton(frame);
    inFrame->setGeometry(5, 15, 40, 20);
    QCOMPARE(formkit::clientAreaTop(form), 0);

    QMenuBar& bar = formkit::attachMenuBar(form);
    bar.addMenu(QStringLiteral("Расчет"))->addAction(QStringLiteral("Таблица пролетов…"));
    form.show();
    const int top = formkit::clientAreaTop(form);
    QVERIFY(top > 0);
    QCOMPARE(bar.geometry(), QRect(0, 0, 300, top));
    QCOMPARE(bar.sizeHint().height(), top);  // its menus fit the height it was given
    QCOMPARE(form.size(), QSize(300, 200 + top));
    // Equal limits mean the form is still of fixed size, only taller by top.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(button->geometry().translated(0, -top), QRect(10, 20, 80, 25));
    QCOMPARE(frame->geometry().translated(0, -top), QRect(100, 0, 150, 100));
    // Coordinates inside the frame are relative to it, so moving the frame must leave them alone;
    // shifting them too would move this button twice.
    QCOMPARE(inFrame->geometry(), QRect(5, 15, 40, 20));
    // A second call returns the existing bar and must not push the controls down or grow the form
    // again.
    QCOMPARE(&formkit::attachMenuBar(form), &bar);
    QCOMPARE(form.size(), QSize(300, 200 + top));
}

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
