#pragma once

#include <QString>

namespace calculator {

// The expression text with `item` inserted at `position` (a count of
// characters from the start): the text before it, a blank, the item, a blank,
// then the rest of the text, of which nothing is lost or replaced.
QString withInsertion(const QString& text, qsizetype position, const QString& item);

}  // namespace calculator
