// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recent_cases_settings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The store writes only the settings it is given: here an INI file of the test.
class RecentCasesSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void keepsTheListBetweenRuns();
    void startsEmpty();
    void keepsWhatAnotherProgramWrote();
    void spellsEachCaseOnce_data();
    void spellsEachCaseOnce();
};

void RecentCasesSettingsTest::keepsTheListBetweenRuns() {
    QTemporaryDir folder;
    const QString file = folder.filePath("tarvik.ini");
    {
        // The scope is the first run: settings is destroyed last on leaving it, and the QSettings
        // destructor writes values still pending, so the second run finds the list in the file.
        QSettings settings(file, QSettings::IniFormat);
        platform::SettingsRecentCasesStore store(settings);
        cases::RecentCases recent(store);
        recent.remember("/дом/кривая 850.tvk");
        recent.remember("/дом/прямая.tvk");
    }
    QSettings settings(file, QSettings::IniFormat);
    platform::SettingsRecentCasesStore store(settings);
    const cases::RecentCases recent(store);
    // The path remembered last comes first, so the list reads in the reverse order of the two
    // calls above.
    QCOMPARE(recent.paths(), (std::vector<std::string>{"/дом/прямая.tvk", "/дом/кривая 850.tvk"}));
}

void RecentCasesSettingsTest::startsEmpty() {
    QTemporaryDir folder;
    QSettings settings(folder.filePath("tarvik.ini"), QSettings::IniFormat);
    platform::SettingsRecentCasesStore store(settings);
    QVERIFY(store.load().empty());
}

// Another program writes the same settings file while this one runs: its case stays
// when this one saves a case of its own.
void RecentCasesSettingsTest::keepsWhatAnotherProgramWrote() {
    QTemporaryDir folder;
    const QString file = folder.filePath("tarvik.ini");
    QSettings settings(file, QSettings::IniFormat);
    platform::SettingsRecentCasesStore store(settings);
    cases::RecentCases recent(store);
    recent.remember("/дом/первый.tvk");

    // The other program's settings, written as that process writes its file.
    const QString other = folder.filePath("other.ini");
    {
        // QSettings objects of one process share the values of one file, so writing to tarvik.ini
        // here would not act like another process. The scope closes before the copy so that the
        // destructor has written other.ini.
        QSettings otherSettings(other, QSettings::IniFormat);
        otherSettings.setValue("recentCases", QStringList{"/дом/второй.tvk", "/дом/первый.tvk"});
    }
    // QFile::copy does not overwrite, so the old file goes first. Its removal also proves that the
    // first remember has reached the disk.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::copy(other, file));

    // Only the file holds the second case, so remember has to read it again before saving. The
    // first case, known to both sides, appears once.
    recent.remember("/дом/третий.tvk");
    const std::vector<std::string> expected{"/дом/третий.tvk", "/дом/второй.tvk",
                                            "/дом/первый.tvk"};
    QCOMPARE(recent.paths(), expected);
    QSettings reread(file, QSettings::IniFormat);
    platform::SettingsRecentCasesStore rereadStore(reread);
    QCOMPARE(rereadStore.load(), expected);
}

void RecentCasesSettingsTest::spellsEachCaseOnce_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::newRow("absolute") << "/a/b.tvk"
                              << "/a/b.tvk";
    // The dot drops out and c/.. cancels itself, which leaves /a/b.tvk.
    QTest::newRow("dots") << "/a/./c/../b.tvk"
                          << "/a/b.tvk";
    // A relative path is completed from the current folder of the process.
    QTest::newRow("relative") << "b.tvk" << QDir::current().filePath("b.tvk");
}

void RecentCasesSettingsTest::spellsEachCaseOnce() {
    QFETCH(QString, given);
    QFETCH(QString, kept);
    // The rows use forward slashes, while the kept path has the platform's separators.
    QCOMPARE(QString::fromStdString(platform::recentCasePath(given)),
             QDir::toNativeSeparators(kept));
}

QTEST_MAIN(RecentCasesSettingsTest)
#include "recent_cases_settings_test.moc"
