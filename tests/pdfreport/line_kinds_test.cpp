// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/line_kinds.h"

#include <gtest/gtest.h>

namespace {

using pdfreport::LineKind;

// One row of the Lines table. Each line is classified by itself here, so a Heading row must be
// recognizable from its own text, without help from the lines around it.
struct Case {
    const char* line;
    LineKind kind;
};

// Holds no state and only carries the Case parameter. Each row runs as a test of its own, so one
// wrongly classified line does not hide the result of the others.
class LineKindOfReportLine : public testing::TestWithParam<Case> {};

TEST_P(LineKindOfReportLine, FollowsTheReportsTexts) {
    // The line is added to the message because the two kinds alone do not tell which text was
    // misjudged.
    EXPECT_EQ(pdfreport::lineKind(GetParam().line), GetParam().kind) << GetParam().line;
}

// Lines of a typical report, values included, as the report writes them.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineKindOfReportLine,
    testing::Values(
        Case{"Данные для расчета Tarvik", LineKind::Heading},
        Case{"Расчет Tarvik", LineKind::Heading},
        Case{"Проверка полученной длины пролета по условиям соблюдения", LineKind::Heading},
        Case{"Итог:рекомендуемая длина пролета 22,68 м", LineKind::Recommendation},
        Case{"Итог:", LineKind::Recommendation}, Case{"pk=Cx*B*dk*10^-3=0,6", LineKind::Formula},
        Case{"pн=Cx*B*dн*10^-3=", LineKind::Formula},
        Case{"Tarvik=2*(2*K/(pk-pe+K/R)*(bk доп-gamak+a1))^0.5=61,4", LineKind::Formula},
        Case{"Tarvik=69,18", LineKind::Formula},
        Case{"Tarvik1=61,4  Tarvik=69,18", LineKind::Formula},
        Case{"g=gн+n*gk+0.1*n=1,95", LineKind::Formula}, Case{"g = gн + gk", LineKind::Formula},
        Case{"eср=ho-(0.115gl^2/To)=1,6", LineKind::Formula},
        Case{"qн=(g^2+pн^2)^0.5=", LineKind::Formula},
        Case{"pe=(pk*T-pн*K-8*K*T(hиз*pн/qн+gamaн-gamak)/l^2)/T+K+(10.6*eср*K*T)/gk*l^2=",
             LineKind::Formula},
        Case{"gн=0.9*Пи*bг*(dн+bг)=1,2", LineKind::Formula},
        Case{"gk=0.9*Пи*bk*(dk+bk)=0,5", LineKind::Formula},
        Case{"A=4*c*K/T =5,5", LineKind::Formula},
        Case{"B=4*c^2*K/T+(8*(T+K)*h1доп)/g =", LineKind::Formula},
        Case{"Tarvik пр=-0.5*A + (0.25*A^2 + B)^0.5 =22,68", LineKind::Formula},
        Case{"Tarvik пр=22,68 Tarvik=69,18", LineKind::Formula},
        // Data and explanations, though they hold an "=" or a formula's letters.
        Case{"компенсированная подвеска", LineKind::Plain},
        Case{"к/пр,тяжение, кгс/м К=1000", LineKind::Plain},
        Case{"где n число к/пр=1", LineKind::Plain},
        Case{"где l=Tarvik без учета н/тр, м,=61,4", LineKind::Plain},
        Case{"расчет Tarvik без учета н/тр, м", LineKind::Plain}, Case{"при pe=0", LineKind::Plain},
        Case{"Расчет Tarvik ", LineKind::Plain}, Case{"", LineKind::Gap}));

// A heading runs to the end of its paragraph; the next paragraph is classified again.
TEST(LineKinds, HeadingSpansItsParagraph) {
    // The third line contains "bг=20" and still counts as Heading, because no empty line separates
    // it from the first. The empty line is a Gap and ends the heading, so the text after it is
    // Plain and the last line is a Formula again.
    const std::vector<std::string> lines = {
        "Проверка полученной длины пролета по условиям соблюдения",
        "вертикального габорита к/пр на перегоне/станции при гололеде",
        "с расчетной толщиной стенки, мм, bг=20",
        "",
        "нагрузка от гололеда на н/тр, кгс/м",
        "gн=0.9*Пи*bг*(dн+bг)=1,2",
    };
    // One kind for each line, in the same order. The vectors are compared whole, so a missing or
    // extra kind fails the test just as a wrong one does.
    const std::vector<LineKind> expected = {LineKind::Heading, LineKind::Heading,
                                            LineKind::Heading, LineKind::Gap,
                                            LineKind::Plain,   LineKind::Formula};
    EXPECT_EQ(pdfreport::lineKinds(lines), expected);
}

}  // namespace
