// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "calculator/evaluator_failures.h"

namespace calculator {

// What Numrik's message box says about a failure of the evaluator.
struct FailureMessage {
    QString title;  // the procedure in which it happened: "Evaluate", "PushResult", ...
    QString text;  // "Error: 2. Деление на ноль"; "Error: 1. Операнд не является числом: «pi2»"
};

// The one place where Numrik words its failures; FAILURES.md lists them for the user.
FailureMessage failureMessage(const EvaluatorFailure& failure);

}  // namespace calculator
