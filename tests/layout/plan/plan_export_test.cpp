// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's files read back: the SVG drawing's elements stand at their places
// in metres, and the PNG picture's strips cover the haul.
#include "layout/plan/plan_export.h"

#include <QGuiApplication>
#include <QtTest>
#include <cmath>

#include "hand_built.h"
#include "layout/plan/plan_strips.h"
#include "svg_elements.h"

namespace {

// qGray weighs the channels into 0 to 255, so only a clearly dark pixel counts as drawn; a light
// tint or a faint antialiased edge does not.
bool dark(QRgb pixel) { return qGray(pixel) < 96; }

}  // namespace

// Each case builds a layout by hand, turns it into a scene with sceneOf and passes that to svgOf,
// stripsImage or stripLabel. What comes back is compared with places written out in the test, so
// the expected numbers do not depend on the drawing code.
class PlanExportTest : public QObject {
    Q_OBJECT
private slots:
    void svgHoldsEverySupportAtItsPlace();
    void svgHoldsCurvesZonesAndSections();
    void svgPlacesBeforeTheOrigin();
    void pngStripsCoverTheHaul_data();
    void pngStripsCoverTheHaul();
    void stripLabelsNameTheirPlaces();
};

// One kilometre with a support every 50 m has 1000 / 50 + 1 = 21 supports, both ends included.
void PlanExportTest::svgHoldsEverySupportAtItsPlace() {
    const std::map<QString, svg_elements::Element> elements = svg_elements::elementsOf(
        layout::plan::svgOf(layout::plan::sceneOf(hand_built::kilometre())));
    int supports = 0;
    // Counting by prefix catches a support too many, which the loop over the known numbers below
    // would pass by.
    for (const auto& [id, element] : elements)
        if (id.startsWith(QLatin1String("support-"))) ++supports;
    QCOMPARE(supports, 21);
    // Numbers start at 1 and places at 0: support-1 stands at 0 m and support-21 at 1000 m.
    for (int number = 1; number <= 21; ++number) {
        const QString id = QStringLiteral("support-%1").arg(number);
        QVERIFY2(elements.contains(id), qPrintable(id));
        const svg_elements::Element& support = elements.at(id);
        // Both places are tested before they are dereferenced, so an element without its line or
        // mark fails here with its id.
        QVERIFY2(support.lineX && support.rectX, qPrintable(id));
        QCOMPARE(*support.lineX, 50.0 * (number - 1));
        // The mark is centred on its place.
        QCOMPARE(*support.rectX + *support.rectWidth / 2, 50.0 * (number - 1));
        // The whole list is compared: the number must be there, once, and no other text beside it.
        QCOMPARE(support.texts, QStringList{QString::number(number)});
    }
}

// Ids are numbered along the haul from 1, so the order of the expected stretches is checked
// together with their places.
void PlanExportTest::svgHoldsCurvesZonesAndSections() {
    const std::map<QString, svg_elements::Element> elements = svg_elements::elementsOf(
        layout::plan::svgOf(layout::plan::sceneOf(hand_built::kilometre())));
    // One expected rectangle: where it starts and ends in metres and the texts it carries, an
    // empty list where nothing may be written.
    struct Stretch {
        const char* id;
        double start;
        double end;
        QStringList texts;
    };
    // The two pieces of R 850 are one curve; the crossing has no name.
    const std::vector<Stretch> stretches{
        {"curve-1", 300, 850, {QStringLiteral("R 850, 550 м")}},
        {"curve-2", 850, 1000, {QStringLiteral("R 600, 150 м")}},
        {"zone-1", 410, 450, {QStringLiteral("мост")}},
        {"zone-2", 702, 748, {}},
    };
    for (const Stretch& stretch : stretches) {
        QVERIFY2(elements.contains(QLatin1String(stretch.id)), stretch.id);
        const svg_elements::Element& element = elements.at(QLatin1String(stretch.id));
        QVERIFY2(element.rectX, stretch.id);
        QCOMPARE(*element.rectX, stretch.start);
        // The end is rebuilt from start and width: curve-1 has to be 550 m wide to reach 850 from
        // 300.
        QCOMPARE(*element.rectX + *element.rectWidth, stretch.end);
        QCOMPARE(element.texts, stretch.texts);
    }
    // Had the two pieces of R 850 been drawn apart, R 600 would have become the third curve.
    QVERIFY(!elements.contains(QStringLiteral("curve-3")));

    // The middle is not the arithmetic one: section-1 runs from 0 to 550, halfway is 275, and the
    // expected mark is at 250, where a support stands. For section-2 halfway is 775 and the mark
    // is at 750.
    struct Bracket {
        const char* id;
        double start;
        double end;
        double middle;
        const char* length;
    };
    for (const Bracket& bracket : {Bracket{"section-1", 0, 550, 250, "550 м"},
                                   Bracket{"section-2", 550, 1000, 750, "450 м"}}) {
        QVERIFY2(elements.contains(QLatin1String(bracket.id)), bracket.id);
        const svg_elements::Element& element = elements.at(QLatin1String(bracket.id));
        // A bracket has several lines; the smallest and largest x give its extent whatever order
        // they were drawn in.
        QCOMPARE(*std::ranges::min_element(element.lineXs), bracket.start);
        QCOMPARE(*std::ranges::max_element(element.lineXs), bracket.end);
        QVERIFY2(element.polygonX, bracket.id);
        QCOMPARE(*element.polygonX, bracket.middle);
        QCOMPARE(element.texts, QStringList{QString::fromUtf8(bracket.length)});
    }
}

// Places left of the origin must keep their sign, and fractions their decimals, on the way into
// the drawing. The text "-37,5" with its decimal comma has to arrive as -37.5.
void PlanExportTest::svgPlacesBeforeTheOrigin() {
    const layout::Layout haul = hand_built::layoutOf(
        {{"-150", "250", nullptr}}, {"-150", "-100", "-37,5", "25", "250"}, {}, {});
    const auto elements =
        svg_elements::elementsOf(layout::plan::svgOf(layout::plan::sceneOf(haul)));
    const std::vector<double> places{-150, -100, -37.5, 25, 250};
    for (std::size_t index = 0; index < places.size(); ++index) {
        const QString id = QStringLiteral("support-%1").arg(index + 1);
        QVERIFY2(elements.contains(id), qPrintable(id));
        QCOMPARE(*elements.at(id).lineX, places[index]);
    }
}

// The strips are counted by the kilometres touched, not by length. From 1700 to 3050 is only 1350
// m, yet it touches the kilometres from 1000, 2000 and 3000 and needs three strips. A haul ending
// exactly at 1000 opens no second strip.
void PlanExportTest::pngStripsCoverTheHaul_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("strips");
    QTest::newRow("one kilometre from the origin") << 0 << 1000 << 1;
    QTest::newRow("two and a half") << 0 << 2500 << 3;
    QTest::newRow("off the kilometres at both ends") << 1700 << 3050 << 3;
}

// The picture is sampled along the track's line: the line must be dark where the haul runs and not
// dark on the rest of each strip.
void PlanExportTest::pngStripsCoverTheHaul() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, strips);
    // The track data covers 0 to 5000 m in each row while the supports stand between the two given
    // places, so the drawn line has to follow the supports and not the track data.
    const layout::Layout haul =
        hand_built::layoutOf({{"0", "5000", nullptr}}, hand_built::everyFifty(from, to), {}, {});
    const QImage image = layout::plan::stripsImage(layout::plan::sceneOf(haul));
    QVERIFY(!image.isNull());
    // 2 px a metre: a strip of 1 km is 2000 px and margins as wide on both sides.
    QVERIFY(image.width() >= 2000);
    // The margin is half of what is left over; an odd remainder would put the samples below off by
    // a pixel.
    QCOMPARE((image.width() - 2000) % 2, 0);
    const int margin = (image.width() - 2000) / 2;
    // Strips are of equal height, so a strip's top is its index times that height.
    QCOMPARE(image.height() % strips, 0);
    const int stripHeight = image.height() / strips;

    // The track's row: the one of the first strip that is dark the longest.
    int trackRow = 0, longest = 0;
    // The horizontal track line gives more dark pixels in a row than uprights or labels do. On
    // equal lengths the topmost row stays, as only a longer one replaces it.
    for (int row = 0; row < stripHeight; ++row) {
        int length = 0;
        for (int x = 0; x < image.width(); ++x) length += dark(image.pixel(x, row)) ? 1 : 0;
        // The length and its row are replaced together. The row is counted from the strip's top,
        // so it serves for the other strips too.
        if (length > longest) std::tie(longest, trackRow) = std::tuple(length, row);
    }
    // Integer division rounds down to the kilometre: 1700 / 1000 * 1000 = 1000, where the first
    // strip begins.
    const int firstKilometre = from / 1000 * 1000;
    for (int strip = 0; strip < strips; ++strip) {
        const int stripStart = firstKilometre + 1000 * strip;
        for (int metre = stripStart; metre < stripStart + 1000; metre += 5) {
            // In the strip that starts at 1000, metre 1705 is at margin + 2 * 705 = margin + 1410.
            const int x = margin + 2 * (metre - stripStart);
            // Within 2 m, or 4 px, of either end neither answer is demanded, as the line's width
            // and smoothing may spill over there. With a start at 1700 the sample at 1700 is left
            // out, while 1695 must be blank and 1705 dark.
            const bool onHaul = metre >= from + 2 && metre <= to - 2;
            const bool offHaul = metre < from - 2 || metre > to + 2;
            const bool drawn = dark(image.pixel(x, strip * stripHeight + trackRow));
            if (onHaul)
                QVERIFY2(drawn, qPrintable(QStringLiteral("strip %1, %2 m").arg(strip).arg(metre)));
            if (offHaul)
                QVERIFY2(!drawn,
                         qPrintable(QStringLiteral("strip %1, %2 m").arg(strip).arg(metre)));
        }
    }
}

// The outer labels are cut to the haul's first and last support, the inner one names its full
// kilometre. A picket is 100 m, so 1705,5 m reads as picket 17 plus 5,50 m.
void PlanExportTest::stripLabelsNameTheirPlaces() {
    const layout::plan::PlanScene scene = layout::plan::sceneOf(hand_built::layoutOf(
        {{"0", "5000", nullptr}}, {"1705,5", "1760", "2400", "3050,25"}, {}, {}));
    // The label indexes below run from 0 to 2, which holds only with three strips.
    QCOMPARE(layout::plan::stripCount(scene), 3);
    QCOMPARE(layout::plan::stripLabel(scene, 0),
             QStringLiteral("ПК17+05,50 – ПК20+00,00 (1705,5–2000 м)"));
    QCOMPARE(layout::plan::stripLabel(scene, 1),
             QStringLiteral("ПК20+00,00 – ПК30+00,00 (2000–3000 м)"));
    QCOMPARE(layout::plan::stripLabel(scene, 2),
             QStringLiteral("ПК30+00,00 – ПК30+50,25 (3000–3050,25 м)"));
}

QTEST_MAIN(PlanExportTest)
#include "plan_export_test.moc"
