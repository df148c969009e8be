/*
 * Splits a text at a position and joins the halves around the padded item: "ab", 1 and "+" give "a
 * + b".
 */
#include "calculator/window/insertion.h"

namespace calculator {

QString withInsertion(const QString& text, qsizetype position, const QString& item) {
    return text.left(position) + QLatin1Char(' ') + item + QLatin1Char(' ') + text.mid(position);
}

}  // namespace calculator
