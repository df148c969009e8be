#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the reference reports for the report writer's tests.

Each case is written as two files: NAME.fields, the field texts and selected
options the test feeds the report writer with (UTF-8; "CONTROL<TAB>TEXT" for a
text or caption, "CONTROL" alone for a selected option button), and NAME.txt,
the report expected for them, byte for byte. The records below are copied from
the report's record table and the encoding is Python's own cp1251 codec, so
neither depends on the code under test. Run it from any folder:

    python3 tests/calcform/reports/make_references.py
"""

import pathlib

HERE = pathlib.Path(__file__).resolve().parent
LINE_END = '\r\n'

# (number, condition, text, control characters written before the line end)
RECORDS = [
    (1, lambda f: True,
     lambda f: 'Данные для расчета Tarvik',
     '\r\n'),
    (2, lambda f: f.sel('Form1.Option11'),
     lambda f: 'компенсированная подвеска',
     '\r'),
    (3, lambda f: f.sel('Form1.Option12'),
     lambda f: 'полукомпенсированная подвеска',
     '\r'),
    (4, lambda f: f.sel('Form1.Option1'),
     lambda f: 'профиль-прямая',
     '\r'),
    (5, lambda f: f.sel('Form1.Option2'),
     lambda f: 'профиль-кривая, радиус кривой, м, R' + '=' + f.txt('Form1.Text7'),
     '\r'),
    (6, lambda f: True,
     lambda f: f.txt('Form1.Label25') + f.txt('Form1.Label22') + f.txt('Form1.Label23') + f.txt('Form1.Label24'),
     '\r'),
    (7, lambda f: True,
     lambda f: f.txt('Form1.Label1') + ' k=' + f.txt('Form1.Combo1'),
     '\r'),
    (8, lambda f: True,
     lambda f: f.txt('Form1.Label2') + ' ' + f.txt('Form1.Combo2'),
     '\r'),
    (9, lambda f: True,
     lambda f: f.txt('Form1.Label3') + ' V=' + f.txt('Form1.V'),
     '\r'),
    (10, lambda f: True,
     lambda f: 'допускаемое ветровое отклонение' + ' ' + f.txt('Form1.Label16') + '=' + f.txt('Form1.Text12'),
     '\r'),
    (11, lambda f: True,
     lambda f: 'к/пр,высота' + ' ' + f.txt('Form1.Label4') + '=' + f.txt('Form1.Text1'),
     '\r'),
    (12, lambda f: True,
     lambda f: 'н/тр,высота' + ' ' + f.txt('Form1.Label4') + '=' + f.txt('Form1.Text4'),
     '\r'),
    (13, lambda f: True,
     lambda f: 'к/пр,вес' + ' ' + f.txt('Form1.Label5') + '=' + f.txt('Form1.Text2'),
     '\r'),
    (14, lambda f: True,
     lambda f: 'н/тр,вес' + ' ' + f.txt('Form1.Label5') + '=' + f.txt('Form1.Text5'),
     '\r'),
    (15, lambda f: True,
     lambda f: 'к/пр,тяжение, кгс/м К' + '=' + f.txt('Form1.Text3'),
     '\r'),
    (16, lambda f: f.sel('Form1.Option11'),
     lambda f: 'н/тр,тяжение номинальное, кгс/м Т' + '=' + f.txt('Form1.Text6'),
     '\r'),
    (17, lambda f: f.sel('Form1.Option11'),
     lambda f: 'при компенсированной подвеске',
     '\r'),
    (18, lambda f: f.sel('Form1.Option12'),
     lambda f: 'н/тр,тяжение в режиме max ветра, кгс/м Тв' + '=' + f.txt('Form1.Text14'),
     '\r'),
    (19, lambda f: f.sel('Form1.Option12'),
     lambda f: 'при полукомпенсированной подвеске',
     '\r'),
    (20, lambda f: f.sel('Form1.Option12'),
     lambda f: 'н/тр,тяжение в режиме беспровесного положения, кгс/м То' + '=' + f.txt('Form1.Text6'),
     '\r'),
    (21, lambda f: f.sel('Form1.Option12'),
     lambda f: 'при полукомпенсированной подвеске',
     '\r'),
    (22, lambda f: True,
     lambda f: 'зигзаги, м' + ' ' + 'a1=' + f.txt('Form1.Text11') + ' ' + 'a2=' + f.txt('Form1.Text16'),
     '\r'),
    (23, lambda f: f.sel('Form1.Option7'),
     lambda f: 'коэффицент к скорости ветра=1',
     '\r'),
    (24, lambda f: f.sel('Form1.Option8'),
     lambda f: 'коэффицент к скорости ветра<1',
     '\r'),
    (25, lambda f: True,
     lambda f: 'количество к/пр, n' + '=' + f.txt('Form1.Combo3'),
     '\r'),
    (26, lambda f: True,
     lambda f: 'конструктивная высота, м, ho' + '=' + f.txt('Form1.Combo4'),
     '\r'),
    (27, lambda f: True,
     lambda f: 'высота изоляторов , м, hиз' + '=' + f.txt('Form1.Text8'),
     '\r'),
    (28, lambda f: True,
     lambda f: 'прогиб опор при скорости ветра V=' + f.txt('Form1.V') + 'м/с,' + 'gama к/пр, м=' + f.txt('Form1.Text9'),
     '\r'),
    (29, lambda f: True,
     lambda f: 'прогиб опор при скорости ветра V=' + f.txt('Form1.V') + 'м/с,' + 'gama н/тр, м=' + f.txt('Form1.Text10'),
     '\r'),
    (30, lambda f: True,
     lambda f: 'аэродинамический коэффицент для к/пр, Сх' + '=' + f.txt('Form1.Text15'),
     '\r'),
    (31, lambda f: True,
     lambda f: 'аэродинамический коэффицент для н/тр, Сх' + '=' + f.txt('Form1.Text13'),
     '\r\n'),
    (32, lambda f: True,
     lambda f: 'Расчет Tarvik',
     '\r\n'),
    (33, lambda f: True,
     lambda f: 'ветровая нагрузка на к/пр, кгс/м',
     '\r'),
    (34, lambda f: True,
     lambda f: 'pk=Cx*B*dk*10^-3' + '=' + f.txt('Form2.Text13'),
     '\r'),
    (35, lambda f: True,
     lambda f: 'где В-расчетный ветровой напор при к=1 или к<1',
     '\r'),
    (36, lambda f: True,
     lambda f: 'dk-высота к/пр, мм',
     '\r'),
    (37, lambda f: True,
     lambda f: 'Сх-аэродинамический коэффицент к/пр',
     '\r\n'),
    (38, lambda f: True,
     lambda f: 'расчет Tarvik без учета н/тр, м',
     '\r'),
    (39, lambda f: f.txt('Form1.Text7') == '0',
     lambda f: 'Tarvik=2*(K/(pk-pe)*(bk доп-(a1+-a2/2)-gamak+((bk доп-(a1+-a2/2)-gamak)^2-a1^2)^0.5))^0.5' + '=' + f.txt('Form2.Text14'),
     '\r'),
    (40, lambda f: f.txt('Form1.Text7') != '0',
     lambda f: 'Tarvik=2*(2*K/(pk-pe+K/R)*(bk доп-gamak+a1))^0.5' + '=' + f.txt('Form2.Text14'),
     '\r'),
    (41, lambda f: True,
     lambda f: 'при pe=0',
     '\r\n'),
    (42, lambda f: True,
     lambda f: 'Чтобы учесть влияние несущего троса определим все велечины,необходимые',
     '\r'),
    (43, lambda f: True,
     lambda f: 'для расчета эквивалентной нагрузки pe',
     '\r\n'),
    (44, lambda f: True,
     lambda f: 'ветровая нагрузка на н/тр, кгс/м',
     '\r'),
    (45, lambda f: True,
     lambda f: 'pн=Cx*B*dн*10^-3' + '=' + f.txt('Form2.Text17'),
     '\r'),
    (46, lambda f: True,
     lambda f: 'где В-расчетный ветровой напор при к=1 или к<1',
     '\r'),
    (47, lambda f: True,
     lambda f: 'dн-высота н/тр, мм',
     '\r'),
    (48, lambda f: True,
     lambda f: 'Сх-аэродинамический коэффицент н/тр',
     '\r\n'),
    (49, lambda f: True,
     lambda f: 'нагрузка от веса подвески, кгс/м',
     '\r'),
    (50, lambda f: True,
     lambda f: 'g=gн+n*gk+0.1*n' + '=' + f.txt('Form2.Text18'),
     '\r'),
    (51, lambda f: True,
     lambda f: 'где n число к/пр=' + f.txt('Form1.Combo3'),
     '\r\n'),
    (52, lambda f: True,
     lambda f: 'размер eср, м,при конструктивной высоте, м,ho=' + f.txt('Form1.Combo4'),
     '\r'),
    (53, lambda f: True,
     lambda f: 'eср=ho-(0.115gl^2/To)' + '=' + f.txt('Form2.Text19'),
     '\r'),
    (54, lambda f: True,
     lambda f: 'где l=Tarvik без учета н/тр, м,=' + f.txt('Form2.Text14'),
     '\r\n'),
    (55, lambda f: True,
     lambda f: 'результирующая нагрузка при ветре без гололеда на проводах',
     '\r'),
    (56, lambda f: True,
     lambda f: 'qн=(g^2+pн^2)^0.5' + '=' + f.txt('Form2.Text21'),
     '\r\n'),
    (57, lambda f: True,
     lambda f: 'расчет эквивалентной нагрузки pe, кгс/м',
     '\r'),
    (58, lambda f: True,
     lambda f: 'pe=(pk*T-pн*K-8*K*T(hиз*pн/qн+gamaн-gamak)/l^2)/T+K+(10.6*eср*K*T)/gk*l^2' + '=' + f.txt('Form2.Text20'),
     '\r\n'),
    (59, lambda f: True,
     lambda f: 'Максимально допустимые по ветровым отклонениям к/пр',
     '\r'),
    (60, lambda f: True,
     lambda f: 'длины пролетов с учетом влияния н/тр определяется по выше',
     '\r'),
    (61, lambda f: True,
     lambda f: 'приведенной формуле с подстановкой pе, м',
     '\r'),
    (62, lambda f: True,
     lambda f: 'Tarvik=' + f.txt('Form2.Text22'),
     '\r\n'),
    (63, lambda f: True,
     lambda f: 'Tarvik1=' + f.txt('Form2.Text1') + '  ' + 'Tarvik=' + f.txt('Form2.Text22'),
     '\r'),
    (64, lambda f: True,
     lambda f: 'при незначительных отличиях длин пролетов корректировка pe не нужна',
     '\r' + '\n' * 6),
    (65, lambda f: True,
     lambda f: 'Проверка полученной длины пролета по условиям соблюдения',
     '\r'),
    (66, lambda f: True,
     lambda f: 'вертикального габорита к/пр на перегоне/станции при гололеде',
     '\r'),
    (67, lambda f: True,
     lambda f: 'с расчетной толщиной стенки, мм, bг=' + f.txt('Form2.Text2'),
     '\r\n'),
    (68, lambda f: True,
     lambda f: 'нагрузка от гололеда на н/тр, кгс/м',
     '\r'),
    (69, lambda f: True,
     lambda f: 'gн=0.9*Пи*bг*(dн+bг)=' + f.txt('Form2.Text3'),
     '\r'),
    (70, lambda f: True,
     lambda f: 'Пи=3.14, dн-диаметр н/тр, мм=' + f.txt('Form1.Text4'),
     '\r\n'),
    (71, lambda f: True,
     lambda f: 'нагрузка от гололеда на к/пр для среднего расчетного диаметра',
     '\r'),
    (72, lambda f: True,
     lambda f: 'провода, равного полусумме высоты и ширины его сечения, при толщине',
     '\r'),
    (73, lambda f: True,
     lambda f: 'стенки гололеда, равной 50%, принятой для н/тр',
     '\r'),
    (74, lambda f: True,
     lambda f: 'gk=0.9*Пи*bk*(dk+bk)=' + f.txt('Form2.Text4'),
     '\r\n'),
    (75, lambda f: True,
     lambda f: 'полная нагрузка от гололеда на подвеску, кгс/м',
     '\r'),
    (76, lambda f: True,
     lambda f: 'g = gн + gk',
     '\r\n'),
    (77, lambda f: True,
     lambda f: 'Принимая расстояние от оси опоры до первой простой стуны, м с=' + f.txt('Form2.Text6'),
     '\r'),
    (78, lambda f: True,
     lambda f: 'и значение дельта h1доп =' + f.txt('Form2.Text7') + 'определим коэффиценты A и B',
     '\r\n'),
    (79, lambda f: True,
     lambda f: 'A=4*c*K/T =' + f.txt('Form2.Text8'),
     '\r\n'),
    (80, lambda f: True,
     lambda f: 'B=4*c^2*K/T+(8*(T+K)*h1доп)/g =' + f.txt('Form2.Text9'),
     '\r\n'),
    (81, lambda f: True,
     lambda f: 'максимально допускаемая длина пролета по условию соблюдения',
     '\r'),
    (82, lambda f: True,
     lambda f: 'вертикального габорита, м',
     '\r'),
    (83, lambda f: True,
     lambda f: 'Tarvik пр=-0.5*A + (0.25*A^2 + B)^0.5 =' + f.txt('Form2.Text10'),
     '\r\n'),
    (84, lambda f: True,
     lambda f: 'Tarvik пр=' + f.txt('Form2.Text10') + ' ' + 'Tarvik=' + f.txt('Form2.Text22'),
     '\r\n'),
    (85, lambda f: True,
     lambda f: 'Итог:' + f.txt('Form2.Label11'),
     '\r\n'),
]


class Forms:
    def __init__(self, texts, selected):
        self.texts = texts
        self.selected = selected

    def txt(self, name):
        return self.texts.get(name, '')

    def sel(self, name):
        return name in self.selected


def report(forms):
    text = ''.join(make(forms) + ending + LINE_END
                   for _, condition, make, ending in RECORDS if condition(forms))
    return text.encode('cp1251', errors='replace')


# What the design-data form shows after its load and the picks of the typical road.
DESIGN_DATA = {
    'Form1.Label25': '1', 'Form1.Label22': 'МФ-100', 'Form1.Label23': '+',
    'Form1.Label24': 'М-120',
    'Form1.Label1': 'Поправочный коэффициент ', 'Form1.Combo1': '1,15',
    'Form1.Label2': 'Ветровой район', 'Form1.Combo2': '3',
    'Form1.Label3': 'Скорость ветра,м/с', 'Form1.V': '29',
    'Form1.Label16': 'bk доп, м', 'Form1.Text12': '0,5',
    'Form1.Label4': 'h, мм', 'Form1.Text1': '11,8', 'Form1.Text4': '14',
    'Form1.Label5': 'm, кгс/м', 'Form1.Text2': '0,89', 'Form1.Text5': '1,06',
    'Form1.Text3': '1000', 'Form1.Text6': '1800', 'Form1.Text14': '0',
    'Form1.Text11': '0,3', 'Form1.Text16': '-0,3', 'Form1.Combo3': '1',
    'Form1.Combo4': '1,8', 'Form1.Text8': '0,16', 'Form1.Text9': '0,015',
    'Form1.Text10': '0,025', 'Form1.Text15': '1,25', 'Form1.Text13': '1,25',
    'Form1.Text7': '0',
}
# The calculation form as its load leaves it.
FRESH_FORM2 = {'Form2.Text2': '20', 'Form2.Text6': '10', 'Form2.Text7': '0,85'}
# Results as the calculation buttons would leave them.
RESULTS = {
    'Form2.Text13': '0,6223', 'Form2.Text17': '0,7383', 'Form2.Text14': '66,9',
    'Form2.Text18': '2,05', 'Form2.Text19': '1,4102', 'Form2.Text21': '2,1789',
    'Form2.Text20': '0,0433', 'Form2.Text22': '69,18', 'Form2.Text1': '66,9',
    'Form2.Text3': '1,5826', 'Form2.Text4': '0,5888', 'Form2.Text5': '2,1714',
    'Form2.Text8': '22,2222', 'Form2.Text9': '1014,8148', 'Form2.Text10': '22,68',
    'Form2.Label11': 'рекомендуемая длина пролета 22,68 м',
}
STRAIGHT_COMPENSATED = {'Form1.Option11', 'Form1.Option1', 'Form1.Option7'}
CURVE_SEMI_COMPENSATED = {'Form1.Option12', 'Form1.Option2', 'Form1.Option8'}

CASES = {
    # Before any calculation: every formula, empty values, "Итог:" with nothing after it.
    'fresh': (DESIGN_DATA | FRESH_FORM2, STRAIGHT_COMPENSATED),
    'straight-compensated': (DESIGN_DATA | FRESH_FORM2 | RESULTS, STRAIGHT_COMPENSATED),
    'curve-semi-compensated': (
        DESIGN_DATA | FRESH_FORM2 | RESULTS
        | {'Form1.Text7': '600', 'Form1.Text6': '1500', 'Form1.Text14': '1650',
           'Form1.Combo1': '0,85', 'Form1.Label25': '2', 'Form1.Combo3': '2',
           'Form2.Text7': '0,9',
           'Form2.Label11': 'Tarvik пр меньше Tarvik, принять Tarvik пр=40,12 м'},
        CURVE_SEMI_COMPENSATED),
    # The radius decides between the two span formulas by its text alone.
    'curve-radius-zero': (DESIGN_DATA | FRESH_FORM2 | RESULTS | {'Form1.Text7': '0'},
                       CURVE_SEMI_COMPENSATED),
    'curve-radius-zero-decimal': (DESIGN_DATA | FRESH_FORM2 | RESULTS | {'Form1.Text7': '0,0'},
                         CURVE_SEMI_COMPENSATED),
    # No option of a pair selected: neither of its records.
    'no-options': (DESIGN_DATA | FRESH_FORM2, set()),
    # Characters beyond the code page, one "?" each; those it holds, one byte each.
    'outside-code-page': (
        DESIGN_DATA | FRESH_FORM2
        | {'Form1.Label22': 'МФ—100 №1 «ё»', 'Form1.Label24': 'М-120 Ω中',
           'Form2.Label11': 'пролет 40 м ✓ 😀 €'},
        STRAIGHT_COMPENSATED),
}


def write_fields(path, texts, selected):
    lines = [f'{name}\t{text}' for name, text in sorted(texts.items())]
    lines += sorted(selected)
    path.write_bytes(('\n'.join(lines) + '\n').encode('utf-8'))


def main():
    for name, (texts, selected) in CASES.items():
        write_fields(HERE / f'{name}.fields', texts, selected)
        (HERE / f'{name}.txt').write_bytes(report(Forms(texts, selected)))
    # Every character of the code page's upper half, as UTF-8 and as its byte.
    upper = bytes(b for b in range(0x80, 0x100) if b != 0x98)
    (HERE / 'code-page.utf8').write_bytes(upper.decode('cp1251').encode('utf-8'))
    (HERE / 'code-page.txt').write_bytes(upper)


if __name__ == '__main__':
    main()
