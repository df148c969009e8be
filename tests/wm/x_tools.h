// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <optional>

// What the X server and the window manager hold about a window, read with the
// X tools (xprop, xwininfo) as a user of the desktop could read it, and the
// window manager driven with xdotool as a user drives it.
namespace xtools {

// Runs an X tool and returns its standard output; nothing when it failed.
std::optional<QString> run(const QString& tool, const QStringList& arguments);

// The property as xprop prints it after the name ("= 0x1, 0x6" or the lines
// below it); empty when the window does not have it.
QString property(WId window, const QString& name);
QString rootProperty(const QString& name);

// The numbers of a list property: "1, 1, 20, 1", "0x1, 0x6, 0x0".
QList<quint64> numbers(const QString& printed);

// The window's client area on the screen, as xwininfo reports it.
QRect clientArea(WId window);

// The window's frame on the screen: the client area and the frame extents
// that the window manager sets.
QRect frame(WId window);

// "Normal", "Iconic" or "Withdrawn", from WM_STATE.
QString state(WId window);

// The window the window manager holds active, and the top of its stacking order.
WId activeWindow();
WId topWindow();

}  // namespace xtools
