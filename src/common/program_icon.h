// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace common {

// Tarvik's icon, the same on both of its windows: a yellow lightning bolt with
// a black outline and a grey shadow, drawn from src/design/tarvik.svg at build
// time at the sizes windows ask for.
QIcon programIcon();

// Numrik's icon, drawn from packaging/icons/numrik.svg in the same way: the
// window shows the icon its desktop entry shows.
QIcon numrikIcon();

}  // namespace common
