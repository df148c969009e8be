// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/file_menu.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "tarvik/design_cases.h"

namespace tarvik {

namespace {

// Fills the menu from a constant table whose lambdas turn each command into a call on DesignCases,
// and returns those table actions to the caller. The recent cases are kept apart: just before the
// menu shows, a handler deletes the entries it tagged last time and inserts fresh ones from the
// case's list. The command and recent-case handlers hold DesignCases by reference, so it must
// outlive the menu.
struct Command {
    const char* name;
    const char* caption;
    QKeyCombination keys;
    void (*run)(DesignCases& cases);
};

const std::array kCommands{
    Command{"actNew", "Новый", Qt::CTRL | Qt::Key_N, [](DesignCases& c) { c.newCase(); }},
    Command{"actOpen", "Открыть…", Qt::CTRL | Qt::Key_O, [](DesignCases& c) { c.openChosen(); }},
    Command{"actSave", "Сохранить", Qt::CTRL | Qt::Key_S, [](DesignCases& c) { c.save(); }},
    Command{"actSaveAs", "Сохранить как…", Qt::CTRL | Qt::SHIFT | Qt::Key_S,
            [](DesignCases& c) { c.saveAs(); }},
};

// The recent cases between the commands and "Выход", numbered from 1.
void showRecentCases(QMenu& menu, QAction& before, DesignCases& cases) {
    // The tag marks the earlier entries and their separator alike, so the fixed commands stay.
    // actions() gives a copy of the list, which lets the loop delete actions that thereby leave
    // the menu.
    for (QAction* action : menu.actions()) {
        if (action->property("recentCase").isValid()) delete action;
    }
    int number = 0;
    for (const std::string& path : cases.recentPaths()) {
        const QString file = QString::fromStdString(path);
        // An "&" of the path is shown as such, not taken as a mnemonic.
        QString shown = QDir::toNativeSeparators(file);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is put in first and the path last, so a "%1" inside a path stays as it is. A
        // first path "a&b" gives "&1 a&&b".
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(shown), &menu);
        action->setProperty("recentCase", file);
        action->setObjectName(QStringLiteral("actRecent%1").arg(number));
        QObject::connect(action, &QAction::triggered, &menu, [&cases, file] { cases.open(file); });
        menu.insertAction(&before, action);
    }
    // With an empty list no separator is added, so the one that addFileMenu placed is not doubled.
    if (number > 0) {
        QAction* separator = menu.insertSeparator(&before);
        separator->setProperty("recentCase", true);
    }
}

}  // namespace

QList<QAction*> addFileMenu(QMenuBar& bar, DesignCases& cases, std::function<void()> exit) {
    QMenu* menu = bar.addMenu(QStringLiteral("&Файл"));
    menu->setObjectName(QStringLiteral("mnuFile"));
    QList<QAction*> withShortcuts;
    for (const Command& command : kCommands) {
        QAction* action = menu->addAction(QString::fromUtf8(command.caption));
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(QKeySequence(command.keys));
        QObject::connect(action, &QAction::triggered, menu,
                         [&cases, run = command.run] { run(cases); });
        withShortcuts.append(action);
    }
    menu->addSeparator();
    QAction* quit = menu->addAction(QStringLiteral("Выход"));
    quit->setObjectName(QStringLiteral("actExit"));
    QObject::connect(quit, &QAction::triggered, menu, std::move(exit));
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, quit, &cases] { showRecentCases(*menu, *quit, cases); });
    return withShortcuts;
}

}  // namespace tarvik
