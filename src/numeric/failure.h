// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

namespace numeric {

// The two ways a calculation can stop: a text that holds no number, or an
// operation without a finite result. A calculation stops at the first one.
enum class FailureKind { Conversion, Arithmetic };

enum class ArithmeticError {
    DivisionByZero,  // x / 0, x % 0
    NegativeBase,    // a negative value to a non-integer power (roots included)
    NonPositiveLogarithm,
    Overflow,          // a double result beyond the finite range
    InvalidOperation,  // a NaN, e.g. inf - inf
    CurrencyRange,     // a value that does not fit the four-decimal fixed-point range
};

// Thrown by every conversion and checked operation of this module.
// `subject()` names what failed: for a conversion the field (empty until the
// caller that knows the field fills it in), for arithmetic the operation.
class Failure : public std::exception {
public:
    static Failure conversion(std::string text, std::string field = {});
    // A conversion of a number text whose value lies beyond the Currency range.
    static Failure outOfRange(std::string text, std::string field = {});
    static Failure arithmetic(ArithmeticError error, std::string operation);

    FailureKind kind() const noexcept { return kind_; }
    ArithmeticError error() const noexcept { return error_; }
    const std::string& subject() const noexcept { return subject_; }
    // A conversion failure of a text that is a number, but one beyond the range.
    bool outOfRange() const noexcept {
        return kind_ == FailureKind::Conversion && error_ == ArithmeticError::CurrencyRange;
    }
    // The text that could not be converted (conversion failures only).
    const std::string& text() const noexcept { return text_; }

    // The same failure with the field named, for callers that read by field.
    // Only a conversion takes the field; an arithmetic failure keeps its operation.
    Failure inField(std::string field) const;

    // For a developer's log: what failed and its subject, in English. The user's words
    // are the wording module's.
    const char* what() const noexcept override { return what_.c_str(); }

private:
    Failure(FailureKind kind, ArithmeticError error, std::string subject, std::string text);

    FailureKind kind_;
    ArithmeticError error_;
    std::string subject_;
    std::string text_;
    std::string what_;
};

}  // namespace numeric
