#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Expected values of CurrencyToDouble, derived with exact rationals.

Python's int / int is the correctly rounded (half to even) quotient, so
Fraction(raw, 10000) converted to float is the double nearest to the exact
value. Prints the rows of the table in double_currency_test.cpp; the last
column says whether the old way (raw converted to double, then divided)
rounds differently.
"""
from fractions import Fraction

INT64_MIN, INT64_MAX = -2**63, 2**63 - 1

ROWS = [
    ("OneTenThousandth", 1),
    ("ThreeTenThousandths", 3),
    ("OneFifteen", 11500),
    ("MinusPointThree", -3000),
    ("BelowTwoTo53", 2**53 - 1),
    ("TwoTo53", 2**53),
    ("AboveTwoTo53", 2**53 + 1),
    ("WeightOfTheIssue", 22228846450810118),      # 2222884645081,0118
    ("NegativeWeight", -22228846450810118),
    ("ThirteenWholeDigits", 12345678901234567),
    ("FifteenWholeDigits", 876543210987654321),
    ("TieRoundsToEvenDown", 2**49 * 10000 + 625),    # 2^49 + 1/16: halfway, ulp 1/8
    ("TieRoundsToEvenUp", 2**49 * 10000 + 3 * 625),  # 2^49 + 3/16
    ("JustAboveTie", 2**49 * 10000 + 626),
    ("Largest", INT64_MAX),
    ("Smallest", INT64_MIN),
]

for name, raw in ROWS:
    exact = float(Fraction(raw, 10000))
    old = float(raw) / 10000.0
    mark = "  // the old way: " + old.hex() if old != exact else ""
    literal = "kMinimum" if raw == INT64_MIN else f"{raw}LL"
    print(f'    {{"{name}", {literal}, {exact.hex()}}},{mark}')
