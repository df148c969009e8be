// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPlainTextEdit;

namespace calculator {

// Lets the box wrap its lines at blanks, a word longer than a line anywhere,
// while its text has an expression's length. A longer text wraps anywhere:
// looking for blanks in a long line that has none costs time growing with the
// square of the line's length, a freeze of minutes at a megabyte.
//
// Gives the box a new, empty document: call it before the box holds any text.
void wrapByLength(QPlainTextEdit& box);

}  // namespace calculator
