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
    void spellsEachCaseOnce_data();
    void spellsEachCaseOnce();
};

void RecentCasesSettingsTest::keepsTheListBetweenRuns() {
    QTemporaryDir folder;
    const QString file = folder.filePath("tarvik.ini");
    {
        // The block ends the first run: recent and store go before settings, whose destructor
        // writes pending changes to the file.
        QSettings settings(file, QSettings::IniFormat);
        platform::SettingsRecentCasesStore store(settings);
        cases::RecentCases recent(store);
        recent.remember("/дом/кривая 850.tvk");
        recent.remember("/дом/прямая.tvk");
    }
    // A new settings object on the same file plays the next run.
    QSettings settings(file, QSettings::IniFormat);
    platform::SettingsRecentCasesStore store(settings);
    const cases::RecentCases recent(store);
    // The path remembered last comes first, and the space and the Cyrillic letters must survive
    // the file.
    QCOMPARE(recent.paths(), (std::vector<std::string>{"/дом/прямая.tvk", "/дом/кривая 850.tvk"}));
}

void RecentCasesSettingsTest::startsEmpty() {
    QTemporaryDir folder;
    QSettings settings(folder.filePath("tarvik.ini"), QSettings::IniFormat);
    platform::SettingsRecentCasesStore store(settings);
    // No file exists yet, so load() must give an empty list and not fail.
    QVERIFY(store.load().empty());
}

void RecentCasesSettingsTest::spellsEachCaseOnce_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::newRow("absolute") << "/a/b.tvk"
                              << "/a/b.tvk";
    // The single dot drops out and c/.. cancels itself, which leaves /a/b.tvk.
    QTest::newRow("dots") << "/a/./c/../b.tvk"
                          << "/a/b.tvk";
    // Resolved against the current directory, so the expected path is worked out at run time.
    QTest::newRow("relative") << "b.tvk" << QDir::current().filePath("b.tvk");
}

void RecentCasesSettingsTest::spellsEachCaseOnce() {
    QFETCH(QString, given);
    QFETCH(QString, kept);
    QCOMPARE(QString::fromStdString(platform::recentCasePath(given)),
             QDir::toNativeSeparators(kept));
}

QTEST_MAIN(RecentCasesSettingsTest)
#include "recent_cases_settings_test.moc"
