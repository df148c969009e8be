// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QWidget>
#include <QtTest>

#include "../pdfreport/poppler.h"
#include "calcform/calculation_menu.h"
#include "formkit/access.h"
#include "pdfreport/forms_pdf.h"
#include "support/own_warnings.h"
#include "support/recording_services.h"
#include "support/tarvik_fixture.h"
#include "tarvik/calculation_extras.h"

// The desktop program's calculation form gets its PDF and print actions from
// the library beside the program; without it the form lacks only them.
class ExtrasLoaderTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function, so the check on warnings is set up anew for
    // each one. A test that expects a warning announces it first with ignoreMessage.
    void init() { testing_warnings::failOnOwnWarnings(); }
    void addsTheReportActionsFromTheLibrary();
    void withoutTheLibraryAddsNothing();
    void theTableComputesAsTheBatchToolDoes();
    void thePdfHoldsTheReportAndTheCurrentTable();

private:
    QStringList reportActionsFrom(const QString& programFolder);
};

// Collects the object names of the actions that the extras put into an otherwise empty report
// menu. The result depends on programFolder alone, as everything else is built afresh for each
// call.
QStringList ExtrasLoaderTest::reportActionsFrom(const QString& programFolder) {
    testing_services::Recorder recorder;
    recorder.services.programFolder = programFolder;
    QWidget form;
    QMenu reportMenu;
    QAction tableItem;
    formkit::Forms forms;
    // A supplier without a report is enough, because the actions are only listed here and none is
    // triggered.
    tarvik::addCalculationExtras(tableItem, reportMenu, form, forms, recorder.services,
                                 [] { return std::optional<pdfreport::ReportDocument>(); });
    QStringList names;
    // The names keep the order of the menu, so the comparisons in the tests check the order as
    // well as the set.
    for (const QAction* action : reportMenu.actions()) names << action->objectName();
    return names;
}

void ExtrasLoaderTest::addsTheReportActionsFromTheLibrary() {
    QCOMPARE(reportActionsFrom(QStringLiteral(TARVIK_PROGRAM_FOLDER)),
             QStringList({QStringLiteral("mnuPdf"), QStringLiteral("mnuPrint")}));
}

void ExtrasLoaderTest::withoutTheLibraryAddsNothing() {
    // A fresh temporary folder holds no library, and it is removed when the test returns.
    QTemporaryDir empty;
    // The message has to be announced before the call that prints it. QtTest also fails the test
    // if it never arrives, so this line checks that the user of a bare program folder gets a
    // warning.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Tarvik: the span table and the PDF "
                                                           "report are missing:")));
    QCOMPARE(reportActionsFrom(empty.path()), QStringList());
}

// Tarvik with the extras from the library beside the program, as the desktop
// program has them, and a user who says no to the question before a report.
struct DesktopTarvik {
    // Stands in for the message boxes: each question is recorded and answered with No, so no test
    // waits for a user.
    class AskingMessages : public testing_services::RecordingMessages {
    public:
        QStringList asked;
        platform::Answer ask(const QString& title, const QString& text, platform::Choice) override {
            asked << title + ": " + text;
            return platform::Answer::No;
        }
    };

    // Brings the program to an open span table. The design data come before Command4, since a
    // calculation with a value missing is refused and leaves no form for the table's menu item.
    DesktopTarvik() {
        program = std::make_unique<tarvik::TarvikProgram>(services);
        program->show();
        pickTypicalDesignData(*program);
        tarvikControl<QAbstractButton>(*program, "Form1.Option14")->click();
        tarvikControl<QAbstractButton>(*program, "Form1.Command4")->click();
        // Ends the whole run here, because the next line dereferences the form.
        if (program->calculationForm() == nullptr) qFatal("the calculation form did not open");
        calcform::tableMenuItem(*program->calculationForm())->trigger();
    }

    // Types both fields and clicks the button as a user would. The grid can be read with
    // gridLines() as soon as this returns.
    void calculateTable(const QString& radii, const QString& speeds) const {
        tarvikControl<QLineEdit>(*program, "Table.Radii")->setText(radii);
        tarvikControl<QLineEdit>(*program, "Table.Speeds")->setText(speeds);
        QTest::mouseClick(tarvikControl(*program, "Table.Calculate"), Qt::LeftButton);
    }

    // The grid as tarvik-batch prints it: the header, then a line per row.
    QStringList gridLines() const {
        // Each header and cell must hold an item, since Qt returns null for one that was never set
        // and the text is read straight from it.
        const auto* grid = tarvikControl<QTableWidget>(*program, "Table.Grid");
        const auto line = [](QStringList cells) {
            // Cells "a" and "b" become "Table.Grid=a;b".
            return QStringLiteral("Table.Grid=") + cells.join(QLatin1Char(';'));
        };
        QStringList header;
        for (int c = 0; c < grid->columnCount(); ++c)
            header << grid->horizontalHeaderItem(c)->text();
        QStringList lines{line(header)};
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c) cells << grid->item(r, c)->text();
            lines << line(cells);
        }
        return lines;
    }

    // "Отчет в PDF…" of the calculation form, saved as `path` in the dialog.
    void pdfFromTheMenu(const QString& path) const {
        // Queued before the action is triggered, because the dialog runs its own event loop and
        // trigger() returns only once it is closed. The timer fires inside that loop and fills in
        // the dialog. The path is captured by value.
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) qFatal("no file dialog was shown");
            dialog->selectFile(path);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                                  ->button(QDialogButtonBox::Save),
                              Qt::LeftButton);
        });
        // The action is found by the object name that the library gives it.
        program->calculationForm()->findChild<QAction*>(QStringLiteral("mnuPdf"))->trigger();
    }

    // The order of these members matters: services is initialised from messages and shell, and the
    // program is built on services. Destruction runs in reverse, so the program goes first, while
    // what it was given still exists.
    AskingMessages messages;
    testing_services::RecordingShell shell;
    platform::Services services{messages, shell, [] {}, QStringLiteral(TARVIK_PROGRAM_FOLDER)};
    std::unique_ptr<tarvik::TarvikProgram> program;
};

// The span table of the desktop program computes the very cells that
// tarvik-batch, which links the table directly, prints for the same design.
void ExtrasLoaderTest::theTableComputesAsTheBatchToolDoes() {
    QFile reference(QStringLiteral(TARVIK_SPAN_TABLE_OUT));
    QVERIFY(reference.open(QIODevice::ReadOnly));
    // The reference holds two tables one after the other. The radii прямая, 1000, 400 and 100 give
    // four rows, which with the header make five lines: 0 to 4 for the first calculation and 5 to
    // 9 for the second.
    const QStringList printed = QString::fromUtf8(reference.readAll()).split(QLatin1Char('\n'));
    const DesktopTarvik tarvik;
    QVERIFY(tarvik.program->forms().form(QStringLiteral("Table"))->isVisible());
    tarvik.calculateTable(QStringLiteral("прямая 1000;400 100"), QString());
    QCOMPARE(tarvik.gridLines(), printed.mid(0, 5));
    // The same radii with speeds given; the grid must now show the second table alone, with no
    // rows left from the first.
    tarvik.calculateTable(QStringLiteral("прямая 1000;400 100"), QStringLiteral("25 45"));
    QCOMPARE(tarvik.gridLines(), printed.mid(5, 5));
    QVERIFY(tarvik.messages.shown.empty());
}

// "Отчет в PDF…" writes the report's lines and, while it is current, the table.
void ExtrasLoaderTest::thePdfHoldsTheReportAndTheCurrentTable() {
    DesktopTarvik tarvik;
    for (const char* button :
         {"Form2.Command2", "Form2.Command3", "Form2.Command4", "Form2.Command5"})
        tarvikControl<QAbstractButton>(*tarvik.program, button)->click();
    tarvik.calculateTable(QStringLiteral("прямая 1000 500"), QString());
    QTemporaryDir folder;
    const QString current = folder.filePath(QStringLiteral("current.pdf"));
    tarvik.pdfFromTheMenu(current);
    // The saved file was handed to the shell exactly once.
    QCOMPARE(tarvik.shell.opened, QStringList{current});
    const QStringList lines = poppler::textLines(current);
    const pdfreport::ReportDocument document = pdfreport::reportDocument(tarvik.program->forms());
    for (const std::string& line : document.lines) {
        // Runs of blanks that align the report's columns collapse to one, so "a   b " is looked up
        // as "a b". Lines that are blank after that are skipped.
        const QString text = QString::fromStdString(line).simplified();
        if (!text.isEmpty()) QVERIFY2(lines.contains(text), qPrintable(text));
    }
    QVERIFY(lines.contains(QStringLiteral("Таблица пролетов")));
    QVERIFY(
        std::ranges::any_of(lines, [](const QString& line) { return line.startsWith("500 "); }));

    // With results and table current, the report is written without a question.
    QVERIFY(tarvik.messages.asked.isEmpty());

    // A design value typed over since: the results are older than their data.
    tarvikControl<QLineEdit>(*tarvik.program, "Form1.Text8")->setText(QStringLiteral("0,2"));
    const QString later = folder.filePath(QStringLiteral("later.pdf"));
    // Triggered directly and not through pdfFromTheMenu(): the answer No keeps the file dialog
    // from opening, and the timer there would end the run when it found none.
    tarvik.program->calculationForm()->findChild<QAction*>(QStringLiteral("mnuPdf"))->trigger();
    QCOMPARE(tarvik.messages.asked,
             QStringList{QStringLiteral("сообщение: Результаты не пересчитаны после изменения "
                                        "данных. Записать отчет?")});
    QVERIFY(!QFile::exists(later));
    QVERIFY(tarvik.messages.shown.empty());
}

// Creates the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ExtrasLoaderTest)
#include "extras_loader_test.moc"
