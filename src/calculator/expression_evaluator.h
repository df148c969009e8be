// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/evaluator_failures.h"

// Numrik's engine, a pipeline of three steps:
//
//   expression text --scanner, stage one--> work text "2 * ( 3 + x1 ) "
//                   --scanner, stage two + recursive descent--> postfix text "2 3 x1 + * "
//                   --scanner + result stack--> value
//
// One scanner (GetNextToken and its three handlers) serves every step: in stage one it splits
// at blanks and at the operator characters "*/+-%^()", later at blanks only. Blanks are spaces,
// tabs and line breaks; the work text and the postfix text hold spaces only. Every token is
// lower-cased as it is read (ASCII letters only: other bytes, UTF-8 Cyrillic included, stay as
// they are). In the postfix text every element is followed by exactly one space; a missing
// operand is an empty element, and a negated parenthesised group ends with the element "-()",
// which no operand typed by the user can become.
//
// A calculation is Expression(text), then Evaluate(), whose outcome is the value and, on a
// failure, what failed and in which procedure; the caller words it (Numrik's window shows it in
// a message box titled with the procedure). No failure of a calculation is thrown, and one
// object serves any number of expressions.
class CExpressionEvaluator {
public:
    struct Outcome {
        double value = 0;  // 0 after a failure
        std::optional<calculator::EvaluatorFailure> failure;
    };

    CExpressionEvaluator();

    std::string Expression() const;
    // Stores the text and converts it to postfix at once. A conversion that fails (an expression
    // nested deeper than kMaxNesting levels, in "ParseFactor", or no memory left) leaves an empty
    // postfix text, and the next Evaluate returns that failure.
    void Expression(const std::string& text);
    std::string Postfix() const;
    // The value of the postfix text; evaluation stops at its first failure. Without any
    // expression written the value is 0.
    Outcome Evaluate();

    // Parentheses and function arguments may enclose one another this deep.
    static constexpr int kMaxNesting = 1000;
    static constexpr std::size_t kStackSlots = 201;

private:
    enum class CharClass : std::uint8_t { WhiteSpace, Separator, TokenCharacter };
    enum class ScannerState { BeforeToken, InToken, AfterToken };
    // The separator set: the operator characters during the first stage of the conversion,
    // empty everywhere else. The white-space set is always the blanks.
    enum class Separators { None, Operators };
    using CharClasses = std::array<CharClass, 256>;

    void SetTokenString(std::string_view source);
    void SetSeparatorSet(Separators separators);
    CharClass CharType() const;
    bool GetNextToken(std::string& token, std::string& separator);
    bool HandleWhiteSpace();
    bool HandleSeparator(std::string& separator);
    bool HandleToken();

    void ConvertToPostfix();
    void ReadNextToken();
    void ParseExpression();
    void ParseTerm();
    void ParseFactor();
    void AppendElement(bool negated, std::string_view element);

    bool PushResult(double value);
    bool PopResult(double& value);

    std::string expressionText_;
    std::string postfixText_;
    std::string currentToken_;
    std::string tokenSeparator_;
    ScannerState scannerState_ = ScannerState::BeforeToken;
    char currentCharacter_ = '\0';
    std::string tokenUnderConstruction_;
    std::size_t readIndex_ = 0;  // 0-based index of the next character of the token source
    std::string_view tokenSource_;
    std::array<double, kStackSlots> resultStack_{};
    std::int16_t stackCount_ = 0;

    // CharType's answer for every byte under the current separator and white-space sets.
    const CharClasses* charClasses_ = nullptr;
    // Groups and function arguments open around the factor being parsed.
    int nesting_ = 0;
    // Set when the conversion has failed; the parser then unwinds without appending.
    std::optional<calculator::EvaluatorFailure> conversionFailure_;
};
