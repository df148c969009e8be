// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/report_menu.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <utility>

#include "pdfreport/forms_pdf.h"
#include "pdfreport/pdf_file.h"
#include "poppler.h"
#include "support/recording_services.h"

namespace {

// Runs `answer` on the modal dialog that the next event loop shows.
void answerDialog(std::function<void(QWidget&)> answer) {
    // A modal dialog blocks inside trigger(), so the answer must be queued before the action is
    // triggered; the dialog's own event loop then runs it. The function is copied into the timer's
    // call, but what it captures by reference must live until the dialog closes.
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Without a dialog there is nothing to answer, and stopping the program here is clearer
        // than a null pointer in the answer.
        if (dialog == nullptr) qFatal("no dialog was shown");
        answer(*dialog);
    });
}

pdfreport::ReportDocument smallDocument() {
    pdfreport::ReportDocument document;
    document.title = QStringLiteral("Расчет длины пролета Tarvik");
    document.date = QDate(2026, 3, 9);
    document.lines = {"Данные для расчета Tarvik", "", "Итог:пролет 62 м"};
    return document;
}

// A report of several pages: the same paragraph many times over.
pdfreport::ReportDocument longDocument() {
    // 60 times 4 lines and the 3 of the small document make 243. printHonoursThePagesChosen counts
    // on this filling exactly six pages, so a change here or in the page layout changes its
    // expected numbers.
    pdfreport::ReportDocument document = smallDocument();
    for (int paragraph = 0; paragraph < 60; ++paragraph)
        document.lines.insert(document.lines.end(), {"Данные для расчета Tarvik", "", "Итог:", ""});
    return document;
}

// The page numbers at the feet of a PDF's pages, in order.
QStringList pageFeet(const QString& pdf) {
    // filter() keeps whole lines that match in part, so each entry still has its total, as in
    // "Страница 2 из 6".
    return poppler::textLines(pdf).filter(QRegularExpression(QStringLiteral("^Страница \\d+ из")));
}

}  // namespace

class ReportMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twoActionsWithTheirNames();
    void pdfAsksForTheFileWritesAndOpensIt();
    void pdfCancelledWritesNothing();
    void printCancelledPrintsNothing();
    void exportFailureIsAWarning();
    void printHonoursThePagesChosen_data();
    void printHonoursThePagesChosen();

private:
    // The actions are found by object name, so renaming one breaks the tests even if its text
    // stays. A reference cannot be null, hence the stop when nothing is found.
    QAction& action(const char* name) {
        auto* found = menu_->findChild<QAction*>(QString::fromLatin1(name));
        if (found == nullptr) qFatal("no action %s", name);
        return *found;
    }

    // Members are destroyed from the last to the first. The menu is a child of the form and must
    // go before it; otherwise the form would delete the menu and menu_ would delete it again.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<testing_services::Recorder> recorder_;
    std::unique_ptr<QWidget> form_;
    std::unique_ptr<QMenu> menu_;
};

void ReportMenuTest::init() {
    // This runs before every test function and every data row, so each starts with an empty folder
    // and an empty record of messages and opened files. The services must be filled in before the
    // actions receive them.
    folder_ = std::make_unique<QTemporaryDir>();
    recorder_ = std::make_unique<testing_services::Recorder>();
    recorder_->services.programFolder = folder_->path();
    form_ = std::make_unique<QWidget>();
    form_->show();
    menu_ = std::make_unique<QMenu>(form_.get());
    // The document is passed as a function, so it is not built here.
    pdfreport::addReportActions(*menu_, *form_, recorder_->services, smallDocument);
}

void ReportMenuTest::cleanup() {
    // A message nobody expected fails the test it appeared in. A test that does expect one must
    // take it out of the record first.
    QVERIFY(recorder_->messages.shown.empty());
    menu_.reset();
    form_.reset();
}

void ReportMenuTest::twoActionsWithTheirNames() {
    const QList<QAction*> actions = menu_->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->objectName(), QStringLiteral("mnuPdf"));
    QCOMPARE(actions[0]->text(), QStringLiteral("Отчет в PDF…"));
    QCOMPARE(actions[1]->objectName(), QStringLiteral("mnuPrint"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Печать…"));
}

// The dialog offers "tarvik.pdf" in the report's folder; the user picks another name there.
void ReportMenuTest::pdfAsksForTheFileWritesAndOpensIt() {
    const QString path = QDir(folder_->path()).filePath(QStringLiteral("span.pdf"));
    QString offered;
    answerDialog([&](QWidget& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        QVERIFY(files);
        // The offer is only noted here and compared after the dialog has closed, when a failed
        // check can end the test itself and not just this function.
        offered = files->selectedFiles().value(0);
        // A bare name is taken in the folder the dialog shows, so the file ends up at the path
        // checked below only if the dialog opened in the report's folder.
        files->selectFile(QStringLiteral("span.pdf"));
        QPushButton* save = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                                ->button(QDialogButtonBox::Save);
        QTest::mouseClick(save, Qt::LeftButton);
    });
    // The call returns once the dialog is answered and the export is done, so the checks that
    // follow need no waiting.
    action("mnuPdf").trigger();
    QCOMPARE(offered, QDir(folder_->path()).filePath(QStringLiteral("tarvik.pdf")));
    QCOMPARE(recorder_->shell.opened, QStringList{path});
    QVERIFY(poppler::textLines(path).contains(QStringLiteral("Итог:пролет 62 м")));
}

void ReportMenuTest::pdfCancelledWritesNothing() {
    answerDialog([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    action("mnuPdf").trigger();
    QVERIFY(recorder_->shell.opened.isEmpty());
    // An empty folder also rules out a file that was begun and left behind.
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void ReportMenuTest::printCancelledPrintsNothing() {
    answerDialog([](QWidget& dialog) {
        QVERIFY(qobject_cast<QPrintDialog*>(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    action("mnuPrint").trigger();
    QVERIFY(recorder_->shell.opened.isEmpty());
}

// A file that cannot be written: a box with the warning icon, and nothing opened.
void ReportMenuTest::exportFailureIsAWarning() {
    // The folder "нет" is never made, so writing fails for every user, root included.
    const QString path = QDir(folder_->path()).filePath(QStringLiteral("нет/span.pdf"));
    pdfreport::exportPdf(smallDocument(), path, recorder_->services);
    // Taking the messages leaves the record empty, as cleanup() demands.
    const auto shown = std::exchange(recorder_->messages.shown, {});
    QCOMPARE(shown.size(), 1u);
    QCOMPARE(shown.front().title, QStringLiteral("сообщение"));
    QCOMPARE(shown.front().icon, platform::MessageIcon::Warning);
    QVERIFY(shown.front().text.startsWith(QStringLiteral("Отчет в PDF не записан")));
    QVERIFY(recorder_->shell.opened.isEmpty());
}

void ReportMenuTest::printHonoursThePagesChosen_data() {
    QTest::addColumn<QString>("range");  // "from-to" in the spin boxes
    QTest::addColumn<QList<int>>("printed");
    // An empty range leaves the dialog's own choice as it is, which must print the whole document.
    QTest::newRow("every page") << QString() << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("from 2 to 3") << "2-3" << QList<int>{2, 3};
    QTest::newRow("the last only") << "6-6" << QList<int>{6};
}

// The dialog offers the document's own pages, and only those chosen come out of the printer.
void ReportMenuTest::printHonoursThePagesChosen() {
    QFETCH(QString, range);
    QFETCH(QList<int>, printed);
    const pdfreport::ReportDocument document = longDocument();
    const QString whole = QDir(folder_->path()).filePath(QStringLiteral("whole.pdf"));
    QCOMPARE(pdfreport::writePdf(document, whole), std::nullopt);
    // The feet of the whole document are the yardstick: page n of the printout is compared with
    // entry n - 1 of this list.
    const QStringList everyFoot = pageFeet(whole);
    QCOMPARE(everyFoot.size(), 6);  // the fixture's size: six pages

    // The menu from init() is tied to the small document, so the long one needs a menu of its own.
    QMenu menu;
    pdfreport::addReportActions(menu, *form_, recorder_->services, longDocument);
    const QString path = QDir(folder_->path()).filePath(QStringLiteral("printed.pdf"));
    int offeredFrom = 0, offeredTo = 0;
    answerDialog([&](QWidget& dialog) {
        QVERIFY(qobject_cast<QPrintDialog*>(&dialog));
        // These are the object names Qt gives the parts of its own print dialog; a system dialog
        // would not have them.
        auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
        offeredFrom = from->minimum();
        offeredTo = to->maximum();
        // Without a printer the dialog prints to a file; its name is typed in.
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        // Selecting everything first lets the typed path replace the suggested name instead of
        // being added to it.
        file->selectAll();
        QTest::keyClicks(file, path);
        if (!range.isEmpty()) {
            dialog.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
            // "2-3" is cut at the dash into 2 and 3, while "6-6" puts the same page in both boxes.
            from->setValue(range.section(u'-', 0, 0).toInt());
            to->setValue(range.section(u'-', 1, 1).toInt());
        }
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    menu.findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    QCOMPARE(offeredFrom, 1);
    QCOMPARE(offeredTo, 6);
    QStringList expected;
    // Chosen pages keep the numbers of the full document: 2 to 3 must give "Страница 2 из 6" and
    // "Страница 3 из 6", not a count that starts again from 1.
    for (const int page : printed) expected << everyFoot[page - 1];
    QCOMPARE(pageFeet(path), expected);
}

QTEST_MAIN(ReportMenuTest)
#include "report_menu_test.moc"
