// SPDX-License-Identifier: GPL-3.0-or-later
// The span table window: opening it from the calculation form's menu, the
// lists, the chart and the exports.
#include "spantable/window/table_window.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "calcform/calculation_menu.h"
#include "formkit/menu_bar.h"
#include "support/tarvik_fixture.h"
#include "typing.h"

namespace {

// Whether the picture holds more than its background: some pixels of another colour.
bool drawsSomething(const QImage& image) {
    // The corner pixel stands for the background, so a picture with something drawn at its top
    // left corner would be counted against the wrong colour.
    const QRgb background = image.pixel(0, 0);
    int other = 0;
    for (int y = 0; y < image.height(); y += 2) {
        // Every second pixel of every second row is read, a quarter of them all, so the limit
        // below is about 1 % of the pixels read. At 800 × 600, 120000 are read and more than 1200
        // must differ.
        for (int x = 0; x < image.width(); x += 2) other += image.pixel(x, y) != background;
    }
    return other > image.width() * image.height() / 400;
}

}  // namespace

// Each test, and each data row of a test, runs between its own init() and cleanup(), so none sees
// the windows, messages or files of another.
class TableWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuItemOpensTheWindowOnce();
    void menuBarSitsAboveTheClientArea();
    void aTextThatIsNoNumberIsNamedAndNothingIsComputed();
    void chartRedrawsWithEachCalculation();
    void csvReadsBack();
    void pngAndSvgHaveTheChartsSizeAndAreNotBlank_data();
    void pngAndSvgHaveTheChartsSizeAndAreNotBlank();
    void exportFailuresAreMessages_data();
    void exportFailuresAreMessages();
    void exportButtonWritesTheChosenFile();

private:
    spantable::TableWindow& openTable();
    void calculate(const QString& radii, const QString& speeds);

    // Ended by cleanup(), while the folder lives on until the next init() replaces it or the test
    // object goes.
    std::unique_ptr<TarvikFixture> tarvik;
    std::unique_ptr<QTemporaryDir> folder;
};

// Picks the design data before opening the calculation form, in the order the user works; the span
// table's menu item sits on that form.
void TableWindowTest::init() {
    tarvik = std::make_unique<TarvikFixture>();
    folder = std::make_unique<QTemporaryDir>();
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
}

// Destroys the program first, so messages shown while closing count too, then fails the test if
// any message was not taken. A test that provokes messages must therefore call takeMessages().
void TableWindowTest::cleanup() { endTarvik(tarvik); }

// Goes through the menu action, then finds the window by its form name. Since a reference cannot
// be null, a missing window ends the whole test program instead of failing one test.
spantable::TableWindow& TableWindowTest::openTable() {
    calcform::tableMenuItem(*tarvik->program->calculationForm())->trigger();
    auto* window = qobject_cast<spantable::TableWindow*>(
        tarvik->program->forms().form(QStringLiteral("Table")));
    if (window == nullptr) qFatal("the span table did not open");
    return *window;
}

// Works through the widgets as the user does. Empty `speeds` still matter: typeOver() selects and
// deletes the old text, then types nothing, which leaves the field empty.
void TableWindowTest::calculate(const QString& radii, const QString& speeds) {
    typeOver(*tarvik->control<QLineEdit>("Table.Radii"), radii);
    typeOver(*tarvik->control<QLineEdit>("Table.Speeds"), speeds);
    QTest::mouseClick(tarvik->control("Table.Calculate"), Qt::LeftButton);
}

void TableWindowTest::menuItemOpensTheWindowOnce() {
    QMenu* menu = calcform::calculationMenu(*tarvik->program->calculationForm());
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Расчет"));
    QAction* item = calcform::tableMenuItem(*tarvik->program->calculationForm());
    QCOMPARE(item->text(), QStringLiteral("Таблица пролетов…"));
    QVERIFY(menu->actions().contains(item));

    spantable::TableWindow& window = openTable();
    QVERIFY(window.isVisible());
    QCOMPARE(tarvik->text("Table.Radii"),
             QStringLiteral("прямая 3000 2500 2000 1500 1200 1000 800 700 600 500 400 300"));
    QCOMPARE(tarvik->text("Table.Speeds"), QString());
    QCOMPARE(tarvik->text("Table.Calculate"), QStringLiteral("рассчитать"));
    // Opening alone computes nothing; the grid gets its rows from the button.
    QCOMPARE(tarvik->control<QTableWidget>("Table.Grid")->rowCount(), 0);
    // A hidden window must come back as the same object, hence the comparison of addresses and not
    // of contents.
    window.hide();
    QCOMPARE(&openTable(), &window);
    QVERIFY(window.isVisible());
}

void TableWindowTest::menuBarSitsAboveTheClientArea() {
    QWidget& form = *tarvik->program->calculationForm();
    const auto* bar = form.findChild<QMenuBar*>();
    QVERIFY(bar && bar->isVisible());
    const int top = formkit::clientAreaTop(form);
    QVERIFY(top > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, form.width(), top));
    // "назад" at 8040, 6600 twips of the client area.
    QCOMPARE(tarvik->control("Form2.Command1")->pos() - QPoint(0, top), QPoint(536, 440));
}

void TableWindowTest::aTextThatIsNoNumberIsNamedAndNothingIsComputed() {
    openTable();
    calculate(QStringLiteral("прямая 500"), {});
    const auto* grid = tarvik->control<QTableWidget>("Table.Grid");
    QCOMPARE(grid->rowCount(), 2);
    // The middle character of "3о0" is a letter, not a zero. The next call has good radii and a
    // bad speed, so each list is refused once.
    calculate(QStringLiteral("прямая 400 3о0"), {});
    calculate(QStringLiteral("400"), QStringLiteral("25 x"));
    const auto messages = tarvik->recorder.takeMessages();
    QCOMPARE(messages.size(), 2u);
    QCOMPARE(messages[0].title, QStringLiteral("сообщение"));
    QCOMPARE(messages[0].text, QStringLiteral("В списке радиусов не число: \"3о0\""));
    QCOMPARE(messages[1].text, QStringLiteral("В списке скоростей ветра не число: \"x\""));
    // The grid still holds the first calculation, "прямая" and 500, although the radii field now
    // reads 400: a refused input neither clears the results nor is itself reset.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("500"));
    QCOMPARE(tarvik->text("Table.Radii"), QStringLiteral("400"));
}

void TableWindowTest::chartRedrawsWithEachCalculation() {
    spantable::TableWindow& window = openTable();
    calculate(QStringLiteral("прямая 1000 500"), {});
    // The same chart is read again after the second calculation, so the test relies on the window
    // refilling it and not putting another in its place.
    QChart* chart = window.chartView().chart();
    QList<QAbstractSeries*> series = chart->series();
    // Without and with the messenger, the clearance, the recommended span, the limit.
    QCOMPARE(series.size(), 5);
    const auto pen = [](QAbstractSeries* s) { return static_cast<QLineSeries*>(s)->pen(); };
    // The recommended span, at index 3, must be drawn thicker than each of the other four.
    for (int s = 0; s < 5; ++s) {
        if (s != 3) QVERIFY(pen(series[s]).widthF() < pen(series[3]).widthF());
    }
    QCOMPARE(pen(series[4]).style(), Qt::DashLine);
    // Straight track stands to the right of every curve.
    const auto* recommended = static_cast<QLineSeries*>(series[3]);
    // Three entries give three points, which run by growing radius, the reverse of the typed
    // order: 1000 is in the middle and straight track comes last.
    QCOMPARE(recommended->count(), 3);
    QVERIFY(recommended->at(2).x() > 1000);
    QCOMPARE(recommended->at(1).x(), 1000.0);

    // With speeds given, indexes 1 to 3 belong to the speeds in the order typed, so 35 is at 2 and
    // 45 at 3.
    calculate(QStringLiteral("прямая 1000 500"), QStringLiteral("25 35 45"));
    series = chart->series();
    QCOMPARE(series.size(), 5);  // the clearance, three speeds, the limit
    QVERIFY(series[2]->name().contains(QStringLiteral("35")));
    QVERIFY(series[3]->name().contains(QStringLiteral("45 м/с*")));
}

void TableWindowTest::csvReadsBack() {
    spantable::TableWindow& window = openTable();
    // Space and semicolon both separate entries while the comma belongs to the number, so this
    // gives three rows: "прямая", "1200,5" and "50".
    calculate(QStringLiteral("прямая 1200,5;50"), QStringLiteral("25 45"));
    const QString path = folder->filePath(QStringLiteral("пролеты.csv"));
    QVERIFY(window.exportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three bytes of the UTF-8 byte order mark, which are skipped before
    // decoding.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The last row ends with a line break too, so splitting leaves one empty string at the end; it
    // must go before the lines are counted.
    QCOMPARE(lines.takeLast(), QString());
    const auto* grid = tarvik->control<QTableWidget>("Table.Grid");
    QCOMPARE(lines.size(), 1 + grid->rowCount());
    QStringList header;
    for (int c = 0; c < grid->columnCount(); ++c) header << grid->horizontalHeaderItem(c)->text();
    // A plain split is enough only as long as no header or cell holds a semicolon or is quoted.
    QCOMPARE(lines[0].split(QLatin1Char(';')), header);
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c) cells << grid->item(r, c)->text();
        QCOMPARE(lines[r + 1].split(QLatin1Char(';')), cells);
    }
    // The decimal comma, as the forms write numbers.
    QCOMPARE(lines[2].section(QLatin1Char(';'), 0, 0), QStringLiteral("1200,5"));
    QVERIFY(lines[2].section(QLatin1Char(';'), 1, 1).contains(QLatin1Char(',')));
}

void TableWindowTest::pngAndSvgHaveTheChartsSizeAndAreNotBlank_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("png") << "chart.png";
    // The capitals check that the format is chosen whatever the case of the extension.
    QTest::newRow("svg") << "chart.SVG";
}

void TableWindowTest::pngAndSvgHaveTheChartsSizeAndAreNotBlank() {
    QFETCH(QString, file);
    spantable::TableWindow& window = openTable();
    calculate(QStringLiteral("прямая 3000 1000 500 300"), {});
    const QString path = folder->filePath(file);
    QVERIFY(window.exportTo(path));
    const QSize expected = window.chartView().size();
    QImage image;
    if (file.endsWith(QStringLiteral(".png"))) {
        QVERIFY(image.load(path, "PNG"));
    } else {
        QSvgRenderer drawing(path);
        QVERIFY(drawing.isValid());
        QCOMPARE(drawing.viewBox().size(), expected);
        image = QImage(expected, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it needs a known background before the drawing is
        // counted against it.
        image.fill(Qt::white);
        // The painter ends with this block, before the pixels are read.
        QPainter painter(&image);
        drawing.render(&painter);
    }
    QCOMPARE(image.size(), expected);
    QVERIFY(drawsSomething(image));
}

void TableWindowTest::exportFailuresAreMessages_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // Each row breaks one thing: here the extension is good and the folder is missing, below it is
    // the other way round.
    QTest::newRow("no such folder") << "missing/table.csv"
                                    << "папка не найдена";
    QTest::newRow("another extension") << "table.txt"
                                       << "выберите расширение .csv, .png или .svg";
}

void TableWindowTest::exportFailuresAreMessages() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    spantable::TableWindow& window = openTable();
    calculate(QStringLiteral("прямая"), {});
    const QString path = folder->filePath(file);
    QVERIFY(!window.exportTo(path));
    const auto messages = tarvik->recorder.takeMessages();
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages[0].text, QStringLiteral("Файл %1 не записан: %2").arg(path, reason));
    QCOMPARE(messages[0].icon, platform::MessageIcon::Warning);
    QVERIFY(!QFile::exists(path));
    // Looks for files of any name, so a partly written or temporary one left behind fails the test
    // as well.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
}

void TableWindowTest::exportButtonWritesTheChosenFile() {
    const QString path = folder->filePath(QStringLiteral("chosen.csv"));
    // Built directly, with a function that returns the path in place of asking the user for it.
    // The lambda holds `path` by reference, so `path` has to be declared before the window and
    // outlive it.
    spantable::TableWindow window(tarvik->program->forms(), tarvik->recorder.messages, nullptr,
                                  [&path](QWidget&) { return path; });
    window.show();
    // The lists are left as they open: "прямая" and twelve radii, 13 rows.
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Calculate")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Export")), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 14);  // the header and 13 radii
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it for
// its meta-object to be compiled in.
QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
