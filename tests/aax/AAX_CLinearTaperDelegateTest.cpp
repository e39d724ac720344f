/*
 * Checks the linear taper's three mappings, from normalised to real, from real to normalised, and
 * constraining a real value, against tables of ranges and arguments. It then checks the round trip
 * from normalised to real and back, and that a clone keeps the range. Each row holds its range as
 * floats, and its argument and expected result as doubles, so that NaN, infinities and values
 * beyond float's range can be given. The real-valued calls narrow the argument to float first, and
 * each row prints by its name.
 */
#include "TestCaseName.h"

#include "AAX_CLinearTaperDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// The widest float range, -floatMax to floatMax, is used to push the line's value beyond float
// before it is clamped.
constexpr float floatMax = std::numeric_limits<float>::max();

using Taper = AAX_CLinearTaperDelegate<float, 0>;

struct TaperCase
{
    const char* name;
    float minimum;
    float maximum;
    double argument;
    double expected;
};

// Makes gtest print a row by its name rather than by its bytes.
void PrintTo (const TaperCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Normalised to real: the straight line through (0, minimum) and (1, maximum), clamped to the range; NaN is
// the minimum, the real value at normalised 0.
const TaperCase normalizedToRealCases[] = {
    {"unit quarter", 0.0f, 1.0f, 0.25, 0.25},
    {"unit above range", 0.0f, 1.0f, 1.5, 1.0},
    {"unit below range", 0.0f, 1.0f, -0.2, 0.0},
    {"unit NaN", 0.0f, 1.0f, nan, 0.0},
    {"unit plus infinity", 0.0f, 1.0f, inf, 1.0},
    {"unit minus infinity", 0.0f, 1.0f, -inf, 0.0},
    {"unit huge", 0.0f, 1.0f, 1e308, 1.0},
    {"inverted quarter", 1.0f, 0.0f, 0.25, 0.75},
    {"inverted NaN", 1.0f, 0.0f, nan, 1.0},
    {"inverted plus infinity", 1.0f, 0.0f, inf, 0.0},
    {"inverted minus infinity", 1.0f, 0.0f, -inf, 1.0},
    {"frequency middle", 20.0f, 20000.0f, 0.5, 10010.0},
    {"point half", 0.5f, 0.5f, 0.3, 0.5},
    {"point infinity", 0.5f, 0.5f, inf, 0.5},
    {"point NaN", 0.5f, 0.5f, nan, 0.5},
    // The line's value leaves float's range before it is clamped: it must be clamped in double, not narrowed.
    {"widest twice", -floatMax, floatMax, 2.0, floatMax},
    {"widest minus one", -floatMax, floatMax, -1.0, -floatMax},
    {"widest middle", -floatMax, floatMax, 0.5, 0.0},
};

class NormalizedToReal : public ::testing::TestWithParam<TaperCase>
{
};

TEST_P (NormalizedToReal, LiesOnTheLineWithinTheRange)
{
    const auto& row = GetParam();
    const Taper taper (row.minimum, row.maximum);

    // The line is minimum + position × (maximum − minimum). For 20 to 20000 at 0.5 that is 20 +
    // 0.5 × 19980 = 10010. For the inverted range 1 to 0 at 0.25 it is 1 − 0.25 = 0.75. The
    // expected value is narrowed to float, so the comparison is exact.
    EXPECT_EQ (taper.NormalizedToReal (row.argument), static_cast<float> (row.expected));
}

INSTANTIATE_TEST_SUITE_P (Cases, NormalizedToReal, ::testing::ValuesIn (normalizedToRealCases),
                          TestCaseName<TaperCase>);

// Real to normalised: the real value is constrained first; a taper of one point answers 0.5.
const TaperCase realToNormalizedCases[] = {
    {"unit inside", 0.0f, 1.0f, 0.25, 0.25},
    {"unit above range", 0.0f, 1.0f, 2.0, 1.0},
    {"unit NaN", 0.0f, 1.0f, nan, 0.0},
    {"unit plus infinity", 0.0f, 1.0f, inf, 1.0},
    {"unit minus infinity", 0.0f, 1.0f, -inf, 0.0},
    {"inverted inside", 1.0f, 0.0f, 0.75, 0.25},
    {"inverted NaN", 1.0f, 0.0f, nan, 0.0},
    {"inverted below range", 1.0f, 0.0f, -3.0, 1.0},
    {"point anything", 0.5f, 0.5f, 7.0, 0.5},
    {"point NaN", 0.5f, 0.5f, nan, 0.5},
    {"widest top", -floatMax, floatMax, floatMax, 1.0},
    {"widest zero", -floatMax, floatMax, 0.0, 0.5},
};

class RealToNormalized : public ::testing::TestWithParam<TaperCase>
{
};

TEST_P (RealToNormalized, IsThePositionOfTheConstrainedValue)
{
    const auto& row = GetParam();
    const Taper taper (row.minimum, row.maximum);

    // The position is (value − minimum) / (maximum − minimum), taken after constraining. For the
    // inverted range at 0.75 that is (0.75 − 1) / (0 − 1) = 0.25. For the widest range at 0 it is
    // floatMax / (2 × floatMax) = 0.5.
    EXPECT_DOUBLE_EQ (taper.RealToNormalized (static_cast<float> (row.argument)), row.expected);
}

INSTANTIATE_TEST_SUITE_P (Cases, RealToNormalized, ::testing::ValuesIn (realToNormalizedCases),
                          TestCaseName<TaperCase>);

// Constraining clamps to the range whichever way round its ends are given, and turns NaN into the
// minimum. For the inverted range 1 to 0, that minimum is 1.
const TaperCase constrainCases[] = {
    {"unit inside", 0.0f, 1.0f, 0.3, 0.3},        {"unit NaN", 0.0f, 1.0f, nan, 0.0},
    {"unit plus infinity", 0.0f, 1.0f, inf, 1.0}, {"unit minus infinity", 0.0f, 1.0f, -inf, 0.0},
    {"inverted above", 1.0f, 0.0f, 1.5, 1.0},     {"inverted below", 1.0f, 0.0f, -1.0, 0.0},
    {"inverted NaN", 1.0f, 0.0f, nan, 1.0},       {"point anything", 0.5f, 0.5f, -9.0, 0.5},
    {"point infinity", 0.5f, 0.5f, inf, 0.5},
};

class ConstrainRealValue : public ::testing::TestWithParam<TaperCase>
{
};

TEST_P (ConstrainRealValue, KeepsTheValueWithinTheRange)
{
    const auto& row = GetParam();
    const Taper taper (row.minimum, row.maximum);

    EXPECT_EQ (taper.ConstrainRealValue (static_cast<float> (row.argument)), static_cast<float> (row.expected));
}

INSTANTIATE_TEST_SUITE_P (Cases, ConstrainRealValue, ::testing::ValuesIn (constrainCases), TestCaseName<TaperCase>);

TEST (AAX_CLinearTaperDelegate, NormalisedPositionsSurviveTheRoundTrip)
{
    const Taper tapers[] = {Taper (20.0f, 20000.0f), Taper (1.0f, 0.0f), Taper (-48.0f, 12.0f)};

    for (const auto& taper : tapers)
        for (int step = 0; step <= 64; ++step)
        {
            const double position = step / 64.0;
            // The real value is a float: the position comes back to within float's resolution of the range.
            const double range = std::abs (static_cast<double> (taper.GetMaximumValue()) - taper.GetMinimumValue());
            // Four float epsilons of the larger bound's magnitude, divided by the range to turn
            // them into normalised units. For 20 to 20000 that is about 4 × 1.19e-7 × 20000 /
            // 19980 ≈ 4.8e-7.
            const double tolerance = 4.0 * std::numeric_limits<float>::epsilon() *
                                     std::max (std::abs (taper.GetMaximumValue()), std::abs (taper.GetMinimumValue())) /
                                     range;

            EXPECT_NEAR (taper.RealToNormalized (taper.NormalizedToReal (position)), position, tolerance)
                << taper.GetMinimumValue() << " to " << taper.GetMaximumValue();
        }
}

TEST (AAX_CLinearTaperDelegate, CloneIsAnIndependentCopyOfTheRange)
{
    const Taper original (-12.0f, 6.0f);
    // Clone returns a new taper through the base interface, which the unique_ptr owns and deletes.
    const std::unique_ptr<AAX_ITaperDelegate<float>> copy (original.Clone());

    ASSERT_NE (copy.get(), &original);
    EXPECT_EQ (copy->GetMinimumValue(), -12.0f);
    EXPECT_EQ (copy->GetMaximumValue(), 6.0f);
    // The middle of −12 to 6 is −12 + 0.5 × 18 = −3.
    EXPECT_EQ (copy->NormalizedToReal (0.5), -3.0f);
}
} // namespace
