#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Expected texts of span_test.cpp, derived without the code under test.

Not run by the tests: run it by hand (python3 derive_expected.py) and paste what it
prints into the tables of span_test.cpp.

Emulation of the field arithmetic:
- Currency is a Python int counting ten-thousandths. Reading a text rounds its exact
  decimal value half to even; a Currency product is the exact product of the counts
  divided by 10 000, rounded half to even (Fraction's round()); sums are exact.
- double is Python's float (IEEE 754 binary64). x ** y on floats calls the C library's
  pow(), as the calculations' powers and square roots (x ** 0.5) do.
- DoubleToCurrency is round(x * 10000.0): the product in double, then round() of a
  float, which is half to even on its exact value. CurrencyToDouble is count / 10000.
Each formula below is written in the evaluation order of the form's formulas.
"""
from fractions import Fraction
import re


def cur(text):
    """TextToCurrency."""
    m = re.fullmatch(r' *([+-]?)(\d*)(?:,(\d*))? *', text)
    assert m and (m[2] or m[3]), text
    frac = m[3] or ''
    value = Fraction(int((m[2] or '0') + frac), 10 ** len(frac))
    return round((-value if m[1] == '-' else value) * 10000)


def txt(raw):
    """CurrencyToText."""
    sign = '-' if raw < 0 else ''
    whole, frac = divmod(abs(raw), 10000)
    return sign + str(whole) + (',' + f'{frac:04d}'.rstrip('0') if frac else '')


def dbl(raw):
    return raw / 10000


closest_tie = [1.0]  # how near any rounding below came to a half ten-thousandth


def d2c(x):
    scaled = x * 10000.0
    closest_tie[0] = min(closest_tie[0], abs(abs(scaled - int(scaled)) - 0.5))
    return round(scaled)


def mul(a, b):
    return round(Fraction(a * b, 10000))


POW_10_MINUS_3 = 10.0 ** -3.0

BASE = {
    'Form1.Text15': '1,25', 'Form1.V': '25', 'Form1.Text1': '11,8', 'Form1.Text3': '1000',
    'Form1.Text11': '0,3', 'Form1.Text16': '-0,3', 'Form1.Text12': '0,5', 'Form1.Text9': '0,01',
    'Form1.Text7': '0', 'Form1.Text2': '0,89', 'Form1.Text5': '1,058', 'Form1.Combo3': '1',
    'Form1.Text6': '1800', 'Form1.Combo4': '1,8', 'Form1.Text13': '1,25', 'Form1.Text4': '14',
    'Form1.Text8': '0,16', 'Form1.Text10': '0,015', 'Form1.Text14': '1350',
}


def straight_reach(a1, a2, bk, gamak):
    m = d2c(dbl(a1 + a2) / 2)
    b = bk - m - gamak
    r = d2c((dbl(b) ** 2 - dbl(a1) ** 2) ** 0.5)
    return b + r


def preliminary(f, reduced, straight):
    names = ['Form1.Text15', 'Form1.V', 'Form1.Text1', 'Form1.Text3', 'Form1.Text11',
             'Form1.Text16', 'Form1.Text12', 'Form1.Text9', 'Form1.Text7', 'Form1.Text2',
             'Form1.Text5', 'Form1.Combo3', 'Form1.Text6', 'Form1.Combo4', 'Form1.Text13',
             'Form1.Text4']
    Cxk, V, dk, K1, a1, a2, bk, gamak, R, gk, gn, n, T, ho, Cxn, dn = (cur(f[x]) for x in names)
    g = gn + mul(n, gk) + d2c(dbl(n) * 0.1)
    if reduced:
        v = dbl(V)
        Ve = v * (5 / v + 0.75)
    else:
        Ve = dbl(V * 1)
    B = Ve ** 2.0 / 16
    pkD = ((B * dbl(Cxk)) * dbl(dk)) * POW_10_MINUS_3
    pk = d2c(pkD)
    pn = d2c(((B * dbl(Cxn)) * dbl(dn)) * POW_10_MINUS_3)
    K = mul(n, K1)
    if straight:
        s = straight_reach(a1, a2, bk, gamak)
        l = 2 * ((dbl(K) / pkD) * dbl(s)) ** 0.5
    else:
        K2 = mul(n * 2, K1)
        w = (bk - gamak) + a1
        l = 2 * ((dbl(K2) / (dbl(K) / dbl(R) + pkD)) * dbl(w)) ** 0.5
    e = ho - d2c(((dbl(g) * 0.115) * l ** 2.0) / dbl(T))
    return {'Form2.Text13': txt(pk), 'Form2.Text14': txt(d2c(l)), 'Form2.Text18': txt(g),
            'Form2.Text19': txt(e), 'Form2.Text17': txt(pn)}


def with_messenger(f, semi, straight):
    names = ['Form1.Text7', 'Form1.Text11', 'Form1.Text16', 'Form1.Text12', 'Form2.Text13',
             'Form1.Text6', 'Form1.Text14', 'Form2.Text17', 'Form1.Text8', 'Form1.Text10',
             'Form1.Text9', 'Form2.Text14', 'Form2.Text19', 'Form1.Text3', 'Form1.Text2',
             'Form2.Text18', 'Form1.Combo3']
    (R, a1, a2, bk, pk, T6, Tv, pn, hiz, gaman, gamak, l, ecp, K1, gk, g,
     n) = (cur(f[x]) for x in names)
    qn = d2c((dbl(g) ** 2.0 + dbl(pn) ** 2.0) ** 0.5)
    T = Tv if semi else T6
    qnD = (dbl(pn) ** 2.0 + dbl(g) ** 2.0) ** 0.5
    d = d2c(dbl(mul(hiz, pn)) / qnD) + gaman - gamak
    E = d2c(dbl(mul(mul(mul(n * 8, K1), T), d)) / dbl(l) ** 2.0)
    N = mul(pk, T) - mul(mul(pn, n), K1) - E
    F = d2c(((((dbl(ecp) * 10.6) * dbl(n)) * dbl(K1)) * dbl(T)) /
            (dbl(l) ** 2.0 * dbl(mul(n, gk))))
    K = mul(n, K1)
    pe = d2c(dbl(N) / dbl((T + K) + F))
    if straight:
        s = straight_reach(a1, a2, bk, gamak)
        span = d2c(2 * (dbl(s) * (dbl(K) / dbl(pk - pe))) ** 0.5)
    else:
        K2 = mul(n * 2, K1)
        w = (bk - gamak) + a1
        KR = d2c(dbl(K) / dbl(R))
        span = d2c(2 * (dbl(w) * (dbl(K2) / dbl((pk - pe) + KR))) ** 0.5)
    return {'Form2.Text1': f['Form2.Text14'], 'Form2.Text21': txt(qn), 'Form2.Text20': txt(pe),
            'Form2.Text22': txt(span)}


def ice_parts(f):
    names = ['Form2.Text2', 'Form1.Text4', 'Form1.Text1', 'Form1.Text19', 'Form2.Text6',
             'Form2.Text7', 'Form1.Text3', 'Form1.Text6', 'Form1.Combo3']
    bg, dn, h, w, c, h1, K, T, n = (cur(f[x]) for x in names)
    Gn = POW_10_MINUS_3 * ((dbl(bg) * 2.826) * dbl(dn + bg))
    wall = dbl(bg) * 0.5
    Gk = POW_10_MINUS_3 * ((wall * 2.826) * (wall + dbl(h + w) / 2))
    A = d2c(dbl(mul(mul(c * 4, n), K)) / dbl(T))
    Q = dbl(mul((T + mul(n, K)) * 8, h1)) / (Gn + Gk)
    B = d2c((dbl(K) * (dbl(n) * (4 * dbl(c) ** 2.0))) / dbl(T) + Q)
    return Gn, Gk, A, B


def ice_loads(f):
    Gn, Gk, A, B = ice_parts(f)
    return {'Form2.Text3': txt(d2c(Gn)), 'Form2.Text4': txt(d2c(Gk)),
            'Form2.Text5': txt(d2c(Gn + Gk)), 'Form2.Text8': txt(A), 'Form2.Text9': txt(B)}


def check(f):
    A, B = cur(f['Form2.Text8']), cur(f['Form2.Text9'])
    q = d2c(dbl(A) ** 2.0 * 0.25)
    r = dbl(q + B) ** 0.5
    L = d2c(dbl(A) * -0.5 + r)
    out = {'Form2.Text10': txt(L)}
    span = cur(f['Form2.Text22'])
    named = f['Form2.Text22'] if span < L else txt(L)
    out['Form2.Label11'] = ('Выбрать' + ' ' + named + 'м' + ' ' +
                            'но не более 75м при 2-х к/пр и 70м при 1-ом')
    return out


def show(name, values):
    print(f'{name}:')
    for k, v in values.items():
        print(f'    {k} = "{v}"')


CHAIN = [
    # name, overrides, k < 1, straight, semi-compensated
    ('StraightK1OneWireCompensated', {}, False, True, False),
    ('StraightK1OneWireSemiCompensated', {}, False, True, True),
    ('CurveK1OneWireCompensated', {'Form1.Text7': '600'}, False, False, False),
    ('CurveK1OneWireSemiCompensated', {'Form1.Text7': '600'}, False, False, True),
    ('StraightReducedWindCompensated', {}, True, True, False),
    ('CurveReducedWindSemiCompensated', {'Form1.Text7': '600'}, True, False, True),
    ('StraightTwoWiresCompensated', {'Form1.Combo3': '2'}, False, True, False),
    ('CurveTwoWiresSemiCompensated', {'Form1.Combo3': '2', 'Form1.Text7': '600'},
     False, False, True),
    ('StraightZigzagsSameSide', {'Form1.Text16': '0,3', 'Form1.Text12': '0,7'}, False, True,
     False),
    ('CurveCalm', {'Form1.V': '0', 'Form1.Text7': '600'}, False, False, False),
]

print('== preliminary, then with the messenger ==')
for name, overrides, reduced, straight, semi in CHAIN:
    f = dict(BASE, **overrides)
    p = preliminary(f, reduced, straight)
    f.update(p)
    show(name, {**p, **with_messenger(f, semi, straight)})

print('== the span without the messenger typed over (70) ==')
f = dict(BASE)
f.update(preliminary(f, False, True))
f['Form2.Text14'] = '70'
show('EditedSpan', with_messenger(f, False, True))

ICE = {'Form2.Text2': '20', 'Form1.Text4': '12,6', 'Form1.Text1': '11,8',
       'Form1.Text19': '12,81', 'Form2.Text6': '10', 'Form2.Text7': '0,85',
       'Form1.Text3': '1000', 'Form1.Text6': '1450', 'Form1.Combo3': '1'}

print('== ice loads, then the check ==')
for name, overrides in [('OneWire', {}),
                        ('TwoWires', {'Form1.Combo3': '2', 'Form2.Text7': '0,9'})]:
    f = dict(ICE, **overrides)
    out = ice_loads(f)
    f.update(out)
    f['Form2.Text22'] = '65'
    show(name, {**out, **check(f)})

print('== walls whose two rounded loads do not add up to the rounded total ==')
for wanted in (-1, 1):
    for tenths in range(1, 400):
        wall = txt(tenths * 1000)
        f = dict(ICE, **{'Form2.Text2': wall})
        Gn, Gk, _, _ = ice_parts(f)
        if d2c(Gn) + d2c(Gk) - d2c(Gn + Gk) == wanted:
            print(f'bг {wall}: Gн {Gn!r}, Gk {Gk!r}, Gн + Gk {Gn + Gk!r}')
            out = ice_loads(f)
            f.update(out)
            f['Form2.Text22'] = '65'
            show('  ' + wall, {**out, **check(f)})
            break

print('== check ==')
ONE_WIRE = ('27,5862', '7012,9152')
TWO_WIRES = ('55,1724', '10596,646')
for name, (a, b), span in [('WithMessengerSmaller', ONE_WIRE, '65'),
                           ('LongerTextLargerValue', ONE_WIRE, '100,5'),
                           ('EqualSpans', ONE_WIRE, '71,0784'),
                           ('EqualSpansOtherText', ONE_WIRE, '71,07840'),
                           ('AboveBothLimits', TWO_WIRES, '80'),
                           ('TypedB', (ONE_WIRE[0], '500'), '65')]:
    show(name, check({'Form2.Text8': a, 'Form2.Text9': b, 'Form2.Text22': span}))

# A last-bit difference of a library power could only change a text whose rounding lay
# this close to a tie; far above 1e-9 means the texts above do not hang on it.
print(f'closest approach of a rounding to a tie: {closest_tie[0]:.3g} ten-thousandths')
