#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Numrik's engine, a pipeline of three steps:
//
//   expression text --scanner, stage one--> work text "2 * ( 3 + x1 ) "
//                   --scanner, stage two + recursive descent--> postfix text "2 3 x1 + * "
//                   --scanner + result stack--> value
//
// One scanner (GetNextToken and its three handlers) serves every step: in stage one it splits
// at spaces and at the operator characters "*/+-%^()", later at spaces only. Every token is
// lower-cased as it is read (ASCII letters only: other bytes, UTF-8 Cyrillic included, stay as
// they are). In the postfix text every element is followed by exactly one space; a missing
// operand is an empty element, and a negated parenthesised group ends with the element "-()",
// which no operand typed by the user can become.
//
// The evaluator reports every failure itself through the Reporter, titled with the procedure
// in which it happened; the numbers and texts are listed in FAILURES.md. No failure reaches the
// caller, and one object serves any number of expressions.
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
    // Stores the text and converts it to postfix at once. An expression nested deeper than
    // kMaxNesting levels is refused (reported by "ParseFactor") and leaves an empty postfix text.
    void Expression(const std::string& text);
    std::string Postfix() const;
    // The value of the postfix text; after a failure (reported) still a number.
    // Evaluation stops at its first failure and then returns 0.
    double Evaluate();

    // Parentheses and function arguments may enclose one another this deep.
    static constexpr int kMaxNesting = 1000;
    static constexpr std::size_t kStackSlots = 201;

private:
    enum class CharClass : std::uint8_t { WhiteSpace, Separator, TokenCharacter };
    enum class ScannerState { BeforeToken, InToken, AfterToken };
    // The separator set: the operator characters during the first stage of the conversion,
    // empty everywhere else. The white-space set is always the single space.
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

    Reporter& reporter_;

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
    bool conversionFailed_ = false;
};
