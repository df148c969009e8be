/*
 * Stores each reported failure as a title and text pair, in the order of arrival, and holds the
 * Russian failure texts that a test can compare them with.
 */
#pragma once

#include <string>
#include <vector>

#include "calculator/expression_evaluator.h"

// Keeps every failure message instead of showing it.
class RecordingReporter : public CExpressionEvaluator::Reporter {
public:
    struct Message {
        // Title and text must both match, so whole message vectors compare in one step, number and
        // order included.
        std::string title;
        std::string text;
        friend bool operator==(const Message&, const Message&) = default;
    };

    void report(const std::string& title, const std::string& text) override {
        messages.push_back({title, text});
    }

    // Nothing here empties the vector, so a reporter used for several evaluations holds the
    // failures of all of them.
    std::vector<Message> messages;
};

// The failure texts, as the user reads them.
namespace failure_text {
inline const std::string kNotANumber = "Error: 1. Операнд не является числом";
inline const std::string kDivisionByZero = "Error: 2. Деление на ноль";
inline const std::string kOverflow = "Error: 3. Переполнение";
inline const std::string kNonPositiveLogarithm = "Error: 4. Логарифм неположительного числа";
inline const std::string kNegativeBase = "Error: 5. Дробная степень отрицательного числа";
inline const std::string kResultStackFull =
    "Error: 7. Стек результатов переполнен: более 201 значения";
inline const std::string kNestingTooDeep = "Error: 8. Выражение вложено глубже 1000 уровней";
}  // namespace failure_text
