// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>

class QAction;
class QMenuBar;

namespace tarvik {

class DesignCases;

// The menu "Файл" of the design-data form: "Новый", "Открыть…", "Сохранить",
// "Сохранить как…", the recent cases (rebuilt each time the menu opens) and
// "Выход", which does what the exit button does. Returns the four actions
// with shortcuts (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S), which the
// calculation form takes as well.
QList<QAction*> addFileMenu(QMenuBar& bar, DesignCases& cases, std::function<void()> exit);

}  // namespace tarvik
