/*
 * Checks the rules of measuring without a measure window or a mouse. Lengths between two vertices
 * come from MapRuler, and MeasureFeature applies the same setup to a whole shape. The result of
 * one measurement travels as a MeasureStep, which MeasureSums adds to running totals and
 * ComposeResultText turns into the text for the user. The tests follow that path from ruler to
 * text, and their expected numbers show where a unit is converted and where it is left alone.
 */
#include "measure/feature_measure.h"
#include "measure/map_ruler.h"
#include "measure/result_text.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using enum zuvoUnits;

// The system's own unit fills both unit fields of the setup, so what a ruler from here reports
// depends on the system, the type and angularUnit alone.
MapRuler RulerOn(long epsg, MeasureType type, bool angularUnit = false)
{
    const auto system = MakeSystem(epsg);
    const zuvoUnits units = Get(system, &ISpatialReference::get_Units);
    return MapRuler({system, units, units, type, angularUnit});
}

// The lengths are those of GeodSolve and RhumbSolve.
TEST(MapRuler, MeasuresTheSameCurvesInMetresOnGeographicAndProjectedMaps)
{
    // Ends are longitude and latitude in degrees. The third pair is nearly antipodal, where a
    // geodesic is hard to solve. The fourth crosses the 180th meridian: from 175 to -175 must
    // count as 10 degrees, not 350.
    const struct
    {
        MeasureType type;
        Vertex ends[2];
        double meters;
    } cases[] = {
        {MeasureType::Geodesic, {{-73.78, 40.64}, {-0.46, 51.47}}, 5'554'747.740},
        {MeasureType::Loxodrome, {{-73.78, 40.64}, {-0.46, 51.47}}, 5'773'992.957},
        {MeasureType::Geodesic, {{0, 0}, {179.7, 0.5}}, 19'944'127.421},
        {MeasureType::Loxodrome, {{175, 60}, {-175, 60}}, 558'000.016},
        {MeasureType::GreatElliptic, {{10, 80}, {-170, 80}}, 2'233'651.715}, // over the pole, so along meridians
    };
    for (const long epsg : {Epsg::Wgs84, Epsg::WebMercator})
    {
        // Each case is copied, because ProjectVertices overwrites the ends in place. With a
        // reference the second system would start from vertices that had already been projected.
        for (auto [type, ends, meters] : cases)
        {
            // Asking for the angular unit must not matter here: a length along a curve stays in
            // metres even on a map in degrees.
            const MapRuler ruler = RulerOn(epsg, type, true);
            MakeSystem(Epsg::Wgs84)->ProjectVertices(ruler.System(), 2, ends);
            EXPECT_NEAR(ruler.SegmentLength(ends[0], ends[1]), meters, 0.001) << epsg;
            // Coincident ends must give exactly zero, not a NaN or a rounding remainder.
            EXPECT_EQ(ruler.SegmentLength(ends[0], ends[0]), 0);
            EXPECT_EQ(ruler.Units(), Meters);
        }
    }
}

// Planar on a geographic system has two meanings. With angularUnit the coordinates are plain
// numbers, so (3, 4) is 5 degrees away. Without it the result is metres on the ground, and one
// degree along the equator gives 6,378,137 × π / 180 = 111,319.491.
TEST(MapRuler, PlanarMeansDegreesOnlyForAUserWhoReadsDegrees)
{
    const MapRuler inDegrees = RulerOn(Epsg::Wgs84, MeasureType::Planar, true);
    EXPECT_EQ(inDegrees.Units(), DecimalDegrees);
    EXPECT_EQ(inDegrees.SegmentLength({0, 0}, {3, 4}), 5);

    const MapRuler inMeters = RulerOn(Epsg::Wgs84, MeasureType::Planar);
    EXPECT_EQ(inMeters.Units(), Meters);
    EXPECT_NEAR(inMeters.SegmentLength({0, 0}, {1, 0}), 111'319.491, 0.001);

    // Without a system there is only unit conversion left: the distance of 50 is taken as feet and
    // comes back as 50 × 0.3048 = 15.24 metres.
    EXPECT_DOUBLE_EQ(MapRuler({nullptr, Meters, Feet, MeasureType::Planar, false}).SegmentLength({}, {30, 40}), 15.24);
}

// For a user who doesn't read degrees, the planar type falls back to the geodesic. It gives
// 557,468.586 metres between these ends, less than the 558,000.016 of the loxodrome along the
// parallel. With the angular unit the same line is simply 10 degrees long.
TEST(MeasureFeature, MeasuresALineAsALineDrawnOnTheSameMap)
{
    const Vertex ends[] = {{0, 60}, {10, 60}};
    const auto system = MakeSystem(Epsg::Wgs84);
    const auto line = MakeShape(CLSID_Polyline, ends, system);
    const auto measured = [&](bool angularUnit) {
        return MeasureFeature(line, {system, DecimalDegrees, DecimalDegrees, MeasureType::Planar, angularUnit});
    };
    EXPECT_NEAR(measured(false).length, 557'468.586, 0.001); // GeodSolve
    EXPECT_EQ(measured(false).linearUnit, Meters);
    EXPECT_EQ(measured(true).length, 10);
    EXPECT_EQ(measured(true).linearUnit, DecimalDegrees);
}

TEST(MeasureFeature, RefusesAShapeOfAnotherKindAndALineWithoutALengthOnTheCurve)
{
    const auto system = MakeSystem(Epsg::Wgs84);
    const MapRuler::Setup loxodrome{system, DecimalDegrees, Kilometers, MeasureType::Loxodrome, false};
    const auto envelope = Create<IEnvelope>(CLSID_Envelope);
    Check(envelope->put_Bounds({0, 60, 10, 61}));
    // An envelope is neither point, line nor polygon here, so it is refused as a bad argument
    // rather than measured by its outline.
    EXPECT_EQ(Guard([&] { MeasureFeature(envelope, loxodrome); }), E_INVALIDARG);

    const Vertex ends[] = {{0, 60}, {10, 60}};
    // The system in the setup does not stand in for the one the line lacks, so a length on the
    // curve fails. The next line passes the same ends with a system and succeeds.
    EXPECT_EQ(Guard([&] { MeasureFeature(MakeShape(CLSID_Polyline, ends, nullptr), loxodrome); }), E_FAIL);
    EXPECT_NEAR(MeasureFeature(MakeShape(CLSID_Polyline, ends, system), loxodrome).length, 558'000.016, 0.001);
}

// Totals are kept in the unit of the latest step. 100 feet become 30.48 metres, plus 100 makes
// 130.48. The perimeter of 400 feet becomes 121.92, plus 4 makes 125.92, and 10,000 square feet
// become 929.0304 square metres, plus 1.
TEST(MeasureSums, TotalsFollowTheIncomingUnitAndIgnoreWhatWasNotMeasured)
{
    MeasureSums sums;
    // Take only proposes a step and Commit makes it part of the totals, so both are needed before
    // the next step is taken.
    const auto add = [&](const MeasureStep& step) {
        sums.Take(step);
        sums.Commit();
        return sums.Current();
    };
    add({.linearUnit = Feet, .length = 100});
    add({.linearUnit = Feet, .areaUnit = zuvoAreaUnits::SquareFeet, .isArea = true, .length = 400, .area = 10'000});
    // A point carries no length, so its unknown unit must leave the total alone. Had it counted as
    // a change of unit, the 100 feet would be lost.
    add({.linearUnit = Unknown, .point = Vertex{}});
    EXPECT_DOUBLE_EQ(add({.linearUnit = Meters, .length = 100}).lengths, 130.48);

    const auto both =
        add({.linearUnit = Meters, .areaUnit = zuvoAreaUnits::SquareMeters, .isArea = true, .length = 4, .area = 1});
    EXPECT_DOUBLE_EQ(both.perimeters, 125.92);
    EXPECT_DOUBLE_EQ(both.areas, 930.0304);
    // Metres can't be converted to an unknown unit, so the old total is dropped and the sum starts
    // again at 7.
    EXPECT_EQ(add({.linearUnit = Unknown, .length = 7}).lengths, 7);
}

TEST(ResultText, WritesEachKindOfStepInTheChosenUnits)
{
    constexpr long Dms = LocationFormat::DegreesMinutesSeconds;
    constexpr auto SquareMeters = zuvoAreaUnits::SquareMeters;
    const MeasureStep place{.linearUnit = DecimalDegrees, .point = Vertex{-0.5, 51.25, 1500}, .hasHeight = true};
    // The cases cover a full conversion, an unknown linear unit that leaves numbers unconverted, a
    // step without a length, one without an area, angles, and points. A height isn't an angle: it
    // is blank under degrees, minutes and seconds, and otherwise shown in a unit of length, 1500
    // metres being 1.5 kilometres.
    const struct
    {
        MeasureStep step;
        long unit;
        const wchar_t* text;
    } cases[] = {
        {{.linearUnit = Meters, .areaUnit = SquareMeters, .segment = 500, .isArea = true, .length = 1500, .area = 2e4},
         DistanceUnitOf(Kilometers),
         L"Segment: 0.500000 Kilometers\r\nPerimeter: 1.500000 Kilometers\r\nArea: 2.000000 Hectares\r\n\r\n"
         L"Sum Perimeters: 3.000000 Kilometers\r\nSum Areas: 5.000000 Hectares\r\n"},
        {{.linearUnit = Unknown, .areaUnit = SquareMeters, .isArea = true, .length = 4, .area = 0},
         DistanceUnitOf(Feet),
         L"Perimeter: 4.000000 Unknown Units\r\nArea: 0.000000 Unknown Units\r\n\r\n"
         L"Sum Perimeters: 3,000.000000 Unknown Units\r\n"},
        {{.linearUnit = NauticalMiles, .isArea = true, .area = 2},
         DistanceUnitOf(Meters),
         L"Area: 2.000000 Unknown Units\r\n\r\nSum Areas: 50,000.000000 Unknown Units\r\n"},
        {{.linearUnit = Meters, .isArea = true}, DistanceUnitOf(Meters), L"Area: -1.000000\r\n"},
        {{.linearUnit = DecimalDegrees, .length = 1.5},
         Dms,
         L"Length: 1\u00B030'00.000\"\r\n\r\nSum Lengths: 2\u00B000'00.000\"\r\n"},
        {place, Dms, L"X: 0\u00B030'00.000\"W\r\nY: 51\u00B015'00.000\"N\r\nZ: \r\n\r\n"},
        {place, DistanceUnitOf(Kilometers),
         L"X: -0.500000 Decimal Degrees\r\nY: 51.250000 Decimal Degrees\r\nZ: 1.500000 Kilometers\r\n\r\n"},
        {place, DistanceUnitOf(DecimalDegrees),
         L"X: -0.500000 Decimal Degrees\r\nY: 51.250000 Decimal Degrees\r\nZ: 1500.000000 Meters\r\n\r\n"},
    };
    // The sums are lengths, perimeters and areas in the units of the step, and are converted
    // together with it: 3000 metres of perimeter read as 3 kilometres, 5e4 square metres as 5
    // hectares.
    for (const auto& [step, unit, text] : cases)
        EXPECT_EQ(ComposeResultText(step, {2, 3000, 5e4}, unit, zuvoAreaUnits::Hectares, CUnitConverter()), text);
}

} // namespace
} // namespace zuvo::test
