// The typed span core on values. The expected values are those of derive_expected.py in
// this folder (sections "preliminary, then with the messenger" and "ice loads, then the
// check"), the same that the field-text tests expect.
#include "span/chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"
#include "span/evaluation.h"

namespace {

using numeric::Currency;
using span::Design;

Currency value(std::string_view text) { return numeric::TextToCurrency(text); }

// An МФ-100 contact wire under an М-120 messenger on straight track, compensated, k = 1,
// with the ice inputs of the ice example (a 12,6 mm messenger, T 1450).
Design typicalDesign() {
    Design design;
    design.dragContact = value("1,25");
    design.windSpeed = value("25");
    design.contactHeight = value("11,8");
    design.contactTension = value("1000");
    design.zigzag1 = value("0,3");
    design.zigzag2 = value("-0,3");
    design.allowedDeflection = value("0,5");
    design.contactDeflection = value("0,01");
    design.contactWeight = value("0,89");
    design.messengerWeight = value("1,058");
    design.wires = value("1");
    design.messengerTension = value("1800");
    design.structuralHeight = value("1,8");
    design.dragMessenger = value("1,25");
    design.messengerDiameter = value("14");
    design.insulatorHeight = value("0,16");
    design.messengerDeflection = value("0,015");
    design.tensionInWind = value("1350");
    design.contactWidth = value("12,81");
    design.iceWall = value("20");
    design.dropperDistance = value("10");
    design.allowedRise = value("0,85");
    return design;
}

TEST(TypedChainTest, PreliminaryAndWithMessengerGiveTheDerivedValues) {
    const Design design = typicalDesign();
    const span::PreliminaryResults pre = span::preliminary(design);
    EXPECT_EQ(pre.contactLoad, value("0,5762"));
    EXPECT_EQ(pre.spanWithout, value("78,0464"));
    EXPECT_EQ(pre.weightLoad, value("2,048"));
    EXPECT_EQ(pre.meanHeight, value("1,003"));
    EXPECT_EQ(pre.messengerLoad, value("0,6836"));

    const span::WithMessengerResults with = span::withMessenger(design, pre);
    EXPECT_EQ(with.resultingLoad, value("2,1591"));
    EXPECT_EQ(with.equivalentLoad, value("0,0351"));
    EXPECT_EQ(with.spanWith, value("80,536"));
}

TEST(TypedChainTest, IceLoadsAndTheClearanceSpanGiveTheDerivedValues) {
    Design design = typicalDesign();
    design.messengerDiameter = value("12,6");
    design.messengerTension = value("1450");
    const span::IceResults ice = span::iceLoads(design);
    EXPECT_EQ(ice.messengerIce, value("1,8426"));
    EXPECT_EQ(ice.contactIce, value("0,6303"));
    EXPECT_EQ(ice.totalIce, value("2,4729"));
    EXPECT_EQ(ice.a, value("27,5862"));
    EXPECT_EQ(ice.b, value("7012,9152"));
    EXPECT_EQ(span::clearanceSpan(ice.a, ice.b), value("71,0784"));
}

TEST(TypedChainTest, RunChainRecommendsTheSmallerSpan) {
    Design design = typicalDesign();
    design.messengerDiameter = value("12,6");
    design.messengerTension = value("1450");
    const span::ChainResults results = span::runChain(design);
    EXPECT_EQ(results.clearanceSpan, value("71,0784"));
    EXPECT_EQ(results.recommended, std::min(results.clearanceSpan, results.withMessenger.spanWith));
}

// A radius of 0 on a curve fails in the preliminary step, naming the step.
TEST(TypedChainTest, ACurveOfRadiusZeroFailsNamingTheStep) {
    Design design = typicalDesign();
    design.track = span::Track::Curve;
    try {
        span::runChain(design);
        FAIL() << "no failure";
    } catch (const numeric::Failure& failure) {
        EXPECT_EQ(failure.kind(), numeric::FailureKind::Arithmetic);
        EXPECT_EQ(failure.subject(), "K/R (радиус кривой)");
    }
}

}  // namespace

namespace {

// The formulas' 10^-3 is a constant: the one input of that power gives exactly it,
// the double nearest to 10^-3. Wine's C runtime, where the Windows build of this test
// runs, misses it by one unit in the last place; that is Wine's power, not ours.
TEST(TypedChainTest, TheThousandthIsThePowerBitForBit) {
#ifdef _WIN32
    if (numeric::Power(10, -3) != 1e-3) GTEST_SKIP() << "this C runtime's pow(10, -3) is not the nearest double";
#endif
    EXPECT_EQ(std::bit_cast<std::uint64_t>(numeric::Power(10, -3)),
              std::bit_cast<std::uint64_t>(span::kThousandth));
}

}  // namespace
