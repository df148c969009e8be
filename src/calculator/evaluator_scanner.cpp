// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner that every step of the evaluator shares.
#include "calculator/expression_evaluator.h"

namespace {

// Tabs and line breaks (pasted text, or several lines of the box) separate tokens as spaces do.
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kOperatorCharacters = "*/+-%^()";

// Only ASCII letters: a byte of a UTF-8 sequence is left alone, so no sequence is ever split.
constexpr char lowerCase(char c) noexcept { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

void CExpressionEvaluator::SetTokenString(std::string_view source) {
    tokenSource_ = source;
    readIndex_ = 0;
}

void CExpressionEvaluator::SetSeparatorSet(Separators separators) {
    // The class of every byte for one pair of sets; a separator wins over white space.
    constexpr auto classify = [](std::string_view whiteSpace, std::string_view separatorSet) {
        CharClasses classes{};
        classes.fill(CharClass::TokenCharacter);
        for (const char c : whiteSpace) {
            classes[static_cast<unsigned char>(c)] = CharClass::WhiteSpace;
        }
        for (const char c : separatorSet) {
            classes[static_cast<unsigned char>(c)] = CharClass::Separator;
        }
        return classes;
    };
    static constexpr CharClasses kPlain = classify(kWhiteSpace, {});
    static constexpr CharClasses kWithOperators = classify(kWhiteSpace, kOperatorCharacters);

    charClasses_ = separators == Separators::Operators ? &kWithOperators : &kPlain;
}

CExpressionEvaluator::CharClass CExpressionEvaluator::CharType() const {
    return (*charClasses_)[static_cast<unsigned char>(currentCharacter_)];
}

// True when the token source still had characters at the call; a call that finds only white
// space left so returns true with an empty token.
bool CExpressionEvaluator::GetNextToken(std::string& token, std::string& separator) {
    tokenUnderConstruction_.clear();
    separator.clear();
    scannerState_ = ScannerState::BeforeToken;
    const bool hadCharacters = readIndex_ < tokenSource_.size();
    bool goOn = true;
    while (goOn && readIndex_ < tokenSource_.size()) {
        currentCharacter_ = tokenSource_[readIndex_];
        switch (CharType()) {
            case CharClass::WhiteSpace:
                goOn = HandleWhiteSpace();
                break;
            case CharClass::Separator:
                goOn = HandleSeparator(separator);
                break;
            case CharClass::TokenCharacter:
                goOn = HandleToken();
                break;
        }
    }
    token.assign(tokenUnderConstruction_);
    return hadCharacters;
}

// White space ends a token and is consumed with it.
bool CExpressionEvaluator::HandleWhiteSpace() {
    if (scannerState_ == ScannerState::InToken) scannerState_ = ScannerState::AfterToken;
    ++readIndex_;
    return true;
}

// A separator ends the token before it and is handed back beside it.
bool CExpressionEvaluator::HandleSeparator(std::string& separator) {
    separator.push_back(currentCharacter_);  // empty until now: the call stops here
    ++readIndex_;
    return false;
}

// After a token (and its white space) the next token character is left for the next call.
bool CExpressionEvaluator::HandleToken() {
    if (scannerState_ == ScannerState::AfterToken) return false;
    scannerState_ = ScannerState::InToken;
    tokenUnderConstruction_.push_back(lowerCase(currentCharacter_));
    ++readIndex_;
    return true;
}
