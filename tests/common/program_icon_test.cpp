// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/program_icon.h"

#include <QtTest>

#include "support/own_warnings.h"

// The embedded pictures are the drawing itself: at every size a window manager
// is offered, the icon has the pixels Qt's SVG icon engine draws from tarvik.svg.
class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_warnings::failOnOwnWarnings(); }
    void matchesTheDrawing_data();
    void matchesTheDrawing();
    void isALightningBoltWithOutlineAndShadow();
};

namespace {

QImage pictureOf(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void ProgramIconTest::matchesTheDrawing_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<bool>("numrik");
    // The sizes Qt offers an X window manager for a scalable icon, and Windows' small and large.
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QTest::addRow("Tarvik %d", size) << size << QStringLiteral(TARVIK_ICON_SVG) << false;
        QTest::addRow("Numrik %d", size) << size << QStringLiteral(NUMRIK_ICON_SVG) << true;
    }
}

void ProgramIconTest::matchesTheDrawing() {
    QFETCH(int, size);
    QFETCH(QString, drawing);
    QFETCH(bool, numrik);
    const QIcon icon = numrik ? common::numrikIcon() : common::programIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    QCOMPARE(pictureOf(icon, size), pictureOf(QIcon(drawing), size));
}

// At 32 pixels, the drawing's own grid: the bolt's body (16, 8) is yellow, the
// shadow beside its lower edge (24, 15) grey, its top edge (18, 1) black, a corner clear.
void ProgramIconTest::isALightningBoltWithOutlineAndShadow() {
    const QImage picture = pictureOf(common::programIcon(), 32);
    QCOMPARE(picture.pixel(16, 8), qRgb(0xff, 0xff, 0x00));
    QCOMPARE(picture.pixel(24, 15), qRgb(0x80, 0x80, 0x80));
    const QRgb edge = picture.pixel(18, 1);
    QVERIFY(qAlpha(edge) > 100);
    QCOMPARE(qRed(edge) | qGreen(edge) | qBlue(edge), 0);
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
}

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
