// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The two small pictures beside the report's file-kind options, 21 × 20 pixels.
namespace calcform {

// Beside "tarvik.doc": a word-processor document, a white W on a blue checkered square.
QPixmap documentIcon();

// Beside "tarvik.txt": a notepad, a cyan cover over grey pages.
QPixmap notepadIcon();

}  // namespace calcform
