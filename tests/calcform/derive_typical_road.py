#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The output expected of examples/typical-road.tarvik, derived without the program.

The design data come from the catalogue tables (wind speed 31 m/s for k 1,25 in
region 2; МФ-100: 11,8 mm, 0,89 kgf/m, K 1000, width 12,81; М-120: 14 mm,
1,058 kgf/m, T 1800 compensated; deflections "до 35м/с": 0,022 and 0,03; Cx 1,25)
and the load of both forms; the calculations are the step-by-step emulation of
the field arithmetic in tests/span/derive_expected.py.

    derive_typical_road.py               prints the expected output
    derive_typical_road.py EXPECTED      exits with 1 when EXPECTED differs
"""
import contextlib
import io
import pathlib
import runpy
import sys

HERE = pathlib.Path(__file__).resolve().parent
with contextlib.redirect_stdout(io.StringIO()):  # it prints its own tables when loaded
    span = runpy.run_path(str(HERE.parent / 'span' / 'derive_expected.py'))

design = {
    'Form1.V': '31',
    'Form1.Text1': '11,8', 'Form1.Text2': '0,89', 'Form1.Text3': '1000', 'Form1.Text19': '12,81',
    'Form1.Text4': '14', 'Form1.Text5': '1,058', 'Form1.Text6': '1800',
    'Form1.Text9': '0,022', 'Form1.Text10': '0,03',
    'Form1.Text13': '1,25', 'Form1.Text15': '1,25',
    'Form1.Text7': '0', 'Form1.Text8': '0,16', 'Form1.Text11': '0,3', 'Form1.Text12': '0,5',
    'Form1.Text16': '-0,3', 'Form1.Combo3': '1', 'Form1.Combo4': '1,8', 'Form1.Text14': '0',
}
calculation_inputs = {'Form2.Text2': '20', 'Form2.Text6': '10', 'Form2.Text7': '0,85'}

fields = dict(design, **calculation_inputs)
fields.update(span['preliminary'](fields, False, True))
fields.update(span['with_messenger'](fields, False, True))
fields.update(span['ice_loads'](fields))
fields.update(span['check'](fields))

printed = (
    ['Form1.V', 'Form1.Text1', 'Form1.Text2', 'Form1.Text3', 'Form1.Text4', 'Form1.Text5',
     'Form1.Text6', 'Form1.Text9', 'Form1.Text10', 'Form1.Text13', 'Form1.Text15',
     'Form1.Text7', 'Form1.Text8', 'Form1.Text11', 'Form1.Text12', 'Form1.Text16',
     'Form1.Combo3', 'Form1.Combo4', 'Form2.Text2', 'Form2.Text6', 'Form2.Text7',
     'Form2.Text13', 'Form2.Text14', 'Form2.Text17', 'Form2.Text18', 'Form2.Text19',
     'Form2.Text21', 'Form2.Text20', 'Form2.Text22', 'Form2.Text1',
     'Form2.Text3', 'Form2.Text4', 'Form2.Text5', 'Form2.Text8', 'Form2.Text9',
     'Form2.Text10', 'Form2.Label11'])
expected = ''.join(f'{name}={fields[name]}\n' for name in printed) + 'open @DIR@/tarvik.txt\n'

if len(sys.argv) > 1:
    actual = pathlib.Path(sys.argv[1]).read_text(encoding='utf-8')
    if actual != expected:
        sys.exit(f'{sys.argv[1]} differs from the derivation:\n{expected}')
else:
    sys.stdout.write(expected)
