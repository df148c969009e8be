// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "calcform/report.h"
#include "calcform/windows1251.h"
#include "platform/shell.h"
#include "support/own_warnings.h"
#include "support/tarvik_fixture.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

// "отчет": the file written into the program folder, then opened; a folder that
// cannot take it keeps the older report and opens nothing.
class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The program is not started here as in a plain fixture: each test first prepares its folder
    // and then calls openTarvik().
    void init() { testing_warnings::failOnOwnWarnings(); }
    void cleanup();

    void writesTheChosenKindAndOpensIt();
    void replacesTheOlderReportOfThatKind();
    void failureKeepsTheOlderReport_data();
    void failureKeepsTheOlderReport();
    void reportsPermissions_data();
    void reportsPermissions();

private:
    void openTarvik(const QString& folder);
    // Builds the expected bytes from the fields and options as they are now, so it must be called
    // before the test changes them again.
    QByteArray currentReport() const {
        return QByteArray::fromStdString(calcform::reportBytes(tarvik->program->forms()));
    }

    std::unique_ptr<TarvikFixture> tarvik;
};

namespace {

// A file that cannot be opened reads as empty, so a missing report fails a comparison with
// expected text instead of stopping the test.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check in this helper returns from the helper alone; the test is marked as failed but
// its caller runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Hidden entries are listed too, so a temporary file left behind by the writing would show. QDir
// sorts by name by default, so lists can be compared directly.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Tries instead of reading the permission bits, since they do not bind every user. The probe is
// removed to leave the folder's listing as it was.
bool canCreateFileIn(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created) probe.remove();
    return created;
}

#ifdef Q_OS_UNIX
// Files may grow only to a few bytes while it lives, as on a full disk; this works for
// root as well, to whom permission bits mean nothing.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write fails with an error that the program can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        // Just the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit goes back before the signal handler, so there is no moment when a long write
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, possibly while another object
    // still relies on them.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif

// What stands in the way of the report. The first three leave an older report in a usable folder;
// the others spoil the folder or the report's own name.
enum class Obstacle {
    ReadOnlyFolder,
    ReadOnlyReport,
    FullDisk,
    MissingFolder,
    FolderInPlaceOfTheReport,
    FileInPlaceOfTheFolder,
    DanglingLink
};

// Append is needed because WriteOnly alone would truncate the older report that the test is about
// to check.
bool canWriteTo(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

}  // namespace

void ReportCommandTest::cleanup() { endTarvik(tarvik); }

// Replaces the fixture with one whose program folder is `folder`, and goes as far as the form that
// has the report button.
void ReportCommandTest::openTarvik(const QString& folder) {
    tarvik = std::make_unique<TarvikFixture>(folder);
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
}

void ReportCommandTest::writesTheChosenKindAndOpensIt() {
    QTemporaryDir folder;
    openTarvik(folder.path());
    tarvik->click("Form2.Command2");
    const QString textReport = platform::inFolder(folder.path(), "tarvik.txt");
    const QString documentReport = platform::inFolder(folder.path(), "tarvik.doc");

    // Option4 chooses the text report and Option3 the document; currentReport() follows the same
    // choice.
    tarvik->click("Form2.Option4");
    tarvik->click("Form2.Command6");
    const QByteArray text = contents(textReport);
    // Compared before Text6 is changed below, since the expected bytes come from the live fields.
    QCOMPARE(text, currentReport());
    QCOMPARE(tarvik->recorder.shell.opened, QStringList{textReport});

    // The report copies the fields as they are at the press.
    tarvik->control<QLineEdit>("Form2.Text6")->setText("15");
    tarvik->click("Form2.Option3");
    tarvik->click("Form2.Command6");
    const QByteArray document = contents(documentReport);
    QCOMPARE(document, currentReport());
    QVERIFY(document.contains(QByteArray::fromStdString(
        calcform::toWindows1251("до первой простой стуны, м с=15\r\r\n"))));
    // Writing the document leaves the earlier text report untouched, although the fields have
    // changed since.
    QCOMPARE(contents(textReport), text);
    QCOMPARE(tarvik->recorder.shell.opened, (QStringList{textReport, documentReport}));
    QCOMPARE(entries(folder.path()), (QStringList{"tarvik.doc", "tarvik.txt"}));
}

void ReportCommandTest::replacesTheOlderReportOfThatKind() {
    QTemporaryDir folder;
    const QString report = platform::inFolder(folder.path(), "tarvik.doc");
    // The older file is long on purpose: if the new report is shorter and the file were not cut,
    // the leftover x bytes would make the comparison fail.
    writeFile(report, QByteArray(10000, 'x'));
    openTarvik(folder.path());
    tarvik->click("Form2.Command6");
    QCOMPARE(contents(report), currentReport());
    QCOMPARE(entries(folder.path()), QStringList{"tarvik.doc"});
}

// `reason` is the end of the message shown to the user, after the colon. The rows that need
// resource limits or symbolic links exist on Unix alone.
void ReportCommandTest::failureKeepsTheOlderReport_data() {
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder")
        << Obstacle::ReadOnlyFolder
        << "в папку нельзя записать файл (нет прав или она только для чтения)";
    QTest::newRow("read-only report") << Obstacle::ReadOnlyReport << "файл защищен от записи";
#ifdef Q_OS_UNIX
    QTest::newRow("full disk") << Obstacle::FullDisk << "ошибка записи (возможно, диск переполнен)";
#endif
    QTest::newRow("missing folder") << Obstacle::MissingFolder << "папка не найдена";
    QTest::newRow("folder in place of the report")
        << Obstacle::FolderInPlaceOfTheReport << "в папке есть папка с тем же именем";
    QTest::newRow("file in place of the folder")
        << Obstacle::FileInPlaceOfTheFolder << "на месте папки находится файл";
#ifdef Q_OS_UNIX
    QTest::newRow("dangling link")
        << Obstacle::DanglingLink << "файл является ссылкой на несуществующий файл";
#endif
}

// Sets up one obstacle, presses the report button and checks three things: one message with the
// right reason, nothing opened, and everything on the disk as it was.
void ReportCommandTest::failureKeepsTheOlderReport() {
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, reason);
    // `folder`, the program folder, is this directory or a path below it, so listing the root also
    // shows what happened to a missing or replaced folder.
    QTemporaryDir root;
    QString folder = root.path();
    const QByteArray olderReport = "the older report\r\n";
    switch (obstacle) {
        case Obstacle::ReadOnlyFolder:
        case Obstacle::ReadOnlyReport:
        case Obstacle::FullDisk:
            writeFile(QDir(folder).filePath("tarvik.doc"), olderReport);
            break;
        case Obstacle::MissingFolder:
            folder = QDir(root.path()).filePath("missing");
            break;
        case Obstacle::FolderInPlaceOfTheReport:
            QVERIFY(QDir(folder).mkdir("tarvik.doc"));
            // The file inside lets the end of the test tell whether the folder was emptied or
            // replaced.
            writeFile(QDir(folder).filePath("tarvik.doc/kept"), olderReport);
            break;
        case Obstacle::FileInPlaceOfTheFolder:
            folder = QDir(root.path()).filePath("folder");
            writeFile(folder, olderReport);
            break;
        case Obstacle::DanglingLink:
            QVERIFY(QFile::link(QDir(root.path()).filePath("missing/tarvik.doc"),
                                QDir(folder).filePath("tarvik.doc")));
            break;
    }
    const QString report = platform::inFolder(folder, "tarvik.doc");
    openTarvik(folder);
    // Taken after the program has started, so the later comparison shows just what the report
    // button did.
    const QStringList before = entries(root.path());

    if (obstacle == Obstacle::ReadOnlyFolder) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        if (canCreateFileIn(folder)) {
            // The permissions come back before QSKIP, which returns at once; otherwise the
            // temporary directory might not be removable.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permission bits do not stop this user; the full disk row covers the case");
        }
        tarvik->click("Form2.Command6");
        // Restored before the checks below, because a failed check returns early.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (obstacle == Obstacle::ReadOnlyReport) {
        QFile::setPermissions(report, QFile::ReadOwner);
        if (canWriteTo(report)) QSKIP("permission bits do not stop this user");
        tarvik->click("Form2.Command6");
        QFile::setPermissions(report, QFile::ReadOwner | QFile::WriteOwner);
    } else if (obstacle == Obstacle::FullDisk) {
#ifdef Q_OS_UNIX
        // Lives just for this block, so the limit is lifted before the test writes its own
        // results.
        const FullDisk fullDisk;
        tarvik->click("Form2.Command6");
#endif
    } else {
        tarvik->click("Form2.Command6");
    }

    const auto messages = tarvik->recorder.takeMessages();
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages.front().title, QStringLiteral("сообщение"));
    QCOMPARE(messages.front().icon, platform::MessageIcon::Information);
    // With the folder missing, for example, the text is "Отчет не записан в файл", the report's
    // path, a colon, "папка не найдена" and a full stop.
    QCOMPARE(messages.front().text,
             QStringLiteral("Отчет не записан в файл %1: %2.").arg(report, reason));
    QVERIFY(tarvik->recorder.shell.opened.isEmpty());
    QCOMPARE(entries(root.path()), before);
    if (obstacle == Obstacle::FolderInPlaceOfTheReport) {
        QCOMPARE(contents(QDir(folder).filePath("tarvik.doc/kept")), olderReport);
    } else if (obstacle == Obstacle::FileInPlaceOfTheFolder) {
        QCOMPARE(contents(folder), olderReport);
    } else if (obstacle == Obstacle::DanglingLink) {
        // isSymLink() looks at the link itself, so it holds although the target does not exist; a
        // report written over the link would make it false.
        QVERIFY(QFileInfo(report).isSymLink());
    } else if (obstacle != Obstacle::MissingFolder) {
        QCOMPARE(contents(report), olderReport);
    }
    // The folder must still be a directory, except in the two rows where it was not one to begin
    // with.
    QVERIFY(QDir(folder).exists() || obstacle == Obstacle::MissingFolder ||
            obstacle == Obstacle::FileInPlaceOfTheFolder);
}

// The expected mode is 0644 with the umask's bits cleared: 0644 under 027 gives 0640, and under
// 077 gives 0600. The last row shows that the base is not 0666, since without a mask the result is
// still 0644.
void ReportCommandTest::reportsPermissions_data() {
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("olderMode");  // 0: no older report
    QTest::addColumn<int>("mode");
    QTest::newRow("new report") << 022 << 0 << 0644;
    QTest::newRow("older report executable") << 022 << 0755 << 0644;
    QTest::newRow("older report private, group mask") << 027 << 0600 << 0640;
    QTest::newRow("private mask") << 077 << 0755 << 0600;
    QTest::newRow("older report read by all, no mask") << 0 << 0666 << 0644;
}

// The report is a document readable by all, less the umask, whatever the file it replaces.
void ReportCommandTest::reportsPermissions() {
#ifndef Q_OS_UNIX
    QSKIP("Windows keeps no permission bits");
#else
    QFETCH(int, umask);
    QFETCH(int, olderMode);
    QFETCH(int, mode);
    QTemporaryDir folder;
    const QString report = platform::inFolder(folder.path(), "tarvik.doc");
    if (olderMode != 0) {
        writeFile(report, "the older report\r\n");
        // The mode is set by chmod because the bits of a newly created file are already reduced by
        // the test's own umask.
        QVERIFY(::chmod(QFile::encodeName(report).constData(), olderMode) == 0);
    }
    openTarvik(folder.path());
    // The umask belongs to the whole process, so it is changed just around the click and put back
    // before a check can return. The `::` is needed because the fetched column is also called
    // umask.
    const mode_t saved = ::umask(static_cast<mode_t>(umask));
    tarvik->click("Form2.Command6");
    ::umask(saved);
    QCOMPARE(contents(report), currentReport());
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(report).constData(), &status) == 0);
    // The mask drops the file type from st_mode and keeps the set-id and sticky bits, so one of
    // those set by mistake would fail the row.
    QCOMPARE(static_cast<int>(status.st_mode & 07777), mode);
#endif
}

QTEST_MAIN(ReportCommandTest)
#include "report_command_test.moc"
