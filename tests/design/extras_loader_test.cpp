#include <QAction>
#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include "../calcform/tarvik_fixture.h"
#include "calcform/calculation_menu.h"
#include "formkit/access.h"
#include "support/own_warnings.h"
#include "support/recording_services.h"
#include "tarvik/calculation_extras.h"

// The desktop program's calculation form gets its PDF and print actions from
// the library beside the program; without it the form lacks only them.
class ExtrasLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_warnings::failOnOwnWarnings(); }
    void addsTheReportActionsFromTheLibrary();
    void withoutTheLibraryAddsNothing();
    void theDesktopProgramOpensTheSpanTable();

private:
    QStringList reportActionsFrom(const QString& programFolder);
};

QStringList ExtrasLoaderTest::reportActionsFrom(const QString& programFolder) {
    testing_services::Recorder recorder;
    recorder.services.programFolder = programFolder;
    QWidget form;
    QMenu reportMenu;
    QAction tableItem;
    formkit::Forms forms;
    tarvik::addCalculationExtras(tableItem, reportMenu, form, forms, recorder.services);
    QStringList names;
    for (const QAction* action : reportMenu.actions()) names << action->objectName();
    return names;
}

void ExtrasLoaderTest::addsTheReportActionsFromTheLibrary() {
    QCOMPARE(reportActionsFrom(QStringLiteral(TARVIK_PROGRAM_FOLDER)),
             QStringList({QStringLiteral("mnuPdf"), QStringLiteral("mnuPrint")}));
}

void ExtrasLoaderTest::withoutTheLibraryAddsNothing() {
    QTemporaryDir empty;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Tarvik: the span table and the PDF "
                                                           "report are missing:")));
    QCOMPARE(reportActionsFrom(empty.path()), QStringList());
}

// The desktop program end to end: "вычислить", then "Таблица пролетов…" from
// the library, the window registered with the forms.
void ExtrasLoaderTest::theDesktopProgramOpensTheSpanTable() {
    const TarvikFixture tarvik(QStringLiteral(TARVIK_PROGRAM_FOLDER));
    tarvik.pickDesignData();
    calcform::CalculationForm& form = tarvik.openCalculationForm();
    calcform::tableMenuItem(form)->trigger();
    QWidget* table = tarvik.program->forms().form(QStringLiteral("Table"));
    QVERIFY(table);
    QVERIFY(table->isVisible());
    QVERIFY(tarvik.control("Table.Calculate"));
    QVERIFY(tarvik.recorder.messages.shown.empty());
}

QTEST_MAIN(ExtrasLoaderTest)
#include "extras_loader_test.moc"
