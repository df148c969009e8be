// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/report_menu.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <utility>

#include "pdfreport/forms_pdf.h"
#include "poppler.h"
#include "support/recording_services.h"

namespace {

// Runs `answer` on the modal dialog that the next event loop shows.
void answerDialog(std::function<void(QWidget&)> answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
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

private:
    QAction& action(const char* name) {
        auto* found = menu_->findChild<QAction*>(QString::fromLatin1(name));
        if (found == nullptr) qFatal("no action %s", name);
        return *found;
    }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<testing_services::Recorder> recorder_;
    std::unique_ptr<QWidget> form_;
    std::unique_ptr<QMenu> menu_;
};

void ReportMenuTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    recorder_ = std::make_unique<testing_services::Recorder>();
    recorder_->services.programFolder = folder_->path();
    form_ = std::make_unique<QWidget>();
    form_->show();
    menu_ = std::make_unique<QMenu>(form_.get());
    pdfreport::addReportActions(*menu_, *form_, recorder_->services, smallDocument);
}

void ReportMenuTest::cleanup() {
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
        offered = files->selectedFiles().value(0);
        files->selectFile(QStringLiteral("span.pdf"));
        QPushButton* save = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                                ->button(QDialogButtonBox::Save);
        QTest::mouseClick(save, Qt::LeftButton);
    });
    action("mnuPdf").trigger();
    QCOMPARE(offered, QDir(folder_->path()).filePath(QStringLiteral("tarvik.pdf")));
    QCOMPARE(recorder_->shell.opened, QStringList{path});
    QVERIFY(poppler::textLines(path).contains(QStringLiteral("Итог:пролет 62 м")));
}

void ReportMenuTest::pdfCancelledWritesNothing() {
    answerDialog([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    action("mnuPdf").trigger();
    QVERIFY(recorder_->shell.opened.isEmpty());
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
    const QString path = QDir(folder_->path()).filePath(QStringLiteral("нет/span.pdf"));
    pdfreport::exportPdf(smallDocument(), path, recorder_->services);
    const auto shown = std::exchange(recorder_->messages.shown, {});
    QCOMPARE(shown.size(), 1u);
    QCOMPARE(shown.front().title, QStringLiteral("сообщение"));
    QCOMPARE(shown.front().icon, platform::MessageIcon::Warning);
    QVERIFY(shown.front().text.startsWith(QStringLiteral("Отчет в PDF не записан")));
    QVERIFY(recorder_->shell.opened.isEmpty());
}

QTEST_MAIN(ReportMenuTest)
#include "report_menu_test.moc"
