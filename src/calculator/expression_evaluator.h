#pragma once

#include <string>

// Numrik's engine: expression text -> tokens -> postfix text -> stack evaluation.
class CExpressionEvaluator {
public:
    // Receives each failure as it happens: the title is the procedure in which
    // it happened ("Evaluate", "PushResult", ...), the text "Error: N. description".
    class Reporter {
    public:
        virtual ~Reporter() = default;
        virtual void report(const std::string& title, const std::string& text) = 0;
    };

    explicit CExpressionEvaluator(Reporter& reporter);

    std::string Expression() const;
    // Stores the text and converts it to postfix at once.
    void Expression(const std::string& text);
    std::string Postfix() const;
    // The value of the postfix text; after a failure (reported) still a number.
    double Evaluate();
};
