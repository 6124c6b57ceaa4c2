/*
 * Draws a flat map onto the globe as a camera sees it. The constructor draws the map's layers once
 * into a picture in longitude and latitude that covers the visible ground. Render then casts rays
 * from the target's pixels to the ground, turns the hits into picture coordinates and light, and
 * mixes the colours found there. The picture keeps the bounds of the camera it was built for,
 * while Render takes its own camera, so one drape can serve several views until its ground no
 * longer suffices.
 */
#include "globe/drape.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

constexpr COLORREF BareGround = RGB(172, 206, 232);
// The same colour as BareGround, since 172, 206, 232 is AC, CE, E8. A COLORREF has red in its
// lowest byte and these pixels have blue there, so the two must be changed together.
constexpr std::uint32_t BareGroundPixel = 0xACCEE8;
constexpr std::uint32_t SkyPixel = 0x0C1222;
constexpr double LargestSide = 2560;
constexpr long One = 256;

// The ground has its own colours where it faces the camera, and darkens towards the limb.
constexpr double FullyLitFacing = 0.55;
constexpr double LightAtLimb = 0.55;

// Rays are cast at every few pixels; between two that meet gently curved ground, the rest is interpolated.
constexpr long Span = 8;
constexpr double LongestStraightDegrees = 3;

// Shares are in 256ths and must not exceed 256, or the unsigned subtraction wraps round.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t shareOfB) noexcept
{
    const auto mix = [&](std::uint32_t mask) {
        // Red and blue go through one multiplication because the empty byte between them takes the
        // carry. Even 0xFF00FF * 256 still fits in 32 bits, and the final mask drops the fractions
        // that slid into the neighbouring byte.
        return (((a & mask) * (One - shareOfB) + (b & mask) * shareOfB) / One) & mask;
    };
    return mix(0xFF00FF) | mix(0x00FF00);
}

} // namespace

Drape::Drape(View& map, const Camera& camera) : m_bounds(camera.VisibleGround())
{
    // As fine as the screen at the camera's target, unless a side would then pass LargestSide.
    // Ground 360 degrees wide gets at least 360 / 2560 = 0.14 degrees per texel.
    m_degreesPerTexel = std::max({camera.DegreesPerPixelAt(camera.Pose().target), m_bounds.Width() / LargestSide,
                                  m_bounds.Height() / LargestSide});
    // The cast cuts off a part of a texel; the two extra ones cover it and leave a neighbour for
    // the mixing at the far edge.
    const RECT frame{0, 0, static_cast<long>(m_bounds.Width() / m_degreesPerTexel) + 2,
                     static_cast<long>(m_bounds.Height() / m_degreesPerTexel) + 2};
    // The bounds grow to the whole texels of the frame, so that the map is drawn at exactly the
    // scale by which SampleAt divides. The upper left corner stays, as texels are counted from
    // there.
    m_bounds.xMax = m_bounds.xMin + frame.right * m_degreesPerTexel;
    m_bounds.yMin = m_bounds.yMax - frame.bottom * m_degreesPerTexel;
    m_picture = std::make_unique<Surface>(frame.right, frame.bottom);
    FillSolid(*m_picture, frame, BareGround);

    // Beyond the antimeridian the map begins again.
    for (const double turn : {-360.0, 0.0, 360.0})
    {
        // Bounds from 170 to 200 are drawn twice: as they are, and as -190 to -160, which puts the
        // land east of the antimeridian into the right part of the same frame.
        const Bounds part{m_bounds.xMin + turn, m_bounds.yMin, m_bounds.xMax + turn, m_bounds.yMax};
        if (part.xMax > -180 && part.xMin < 180)
            map.DrawFitted(Canvas(*m_picture), DrawPhaseAll & ~DrawPhaseBackground, part, frame, ScreenResolution,
                           nullptr);
    }
}

Drape::Sample Drape::SampleAt(const Camera& camera, long x, long y) const noexcept
{
    // The ray goes through the middle of the pixel, not its corner.
    const Ray ray = camera.RayThrough({x + 0.5, y + 0.5});
    const auto ground = camera.GroundOn(ray);
    if (!ground)
        return {};

    const Vertex position = ToGeographic(*ground);
    const double middle = m_bounds.Center().x;
    const auto toTexels = [&](double degrees) {
        // Half a texel is taken off because colours belong to the middles of texels. The clamp
        // keeps far positions within a long and still outside the picture.
        return static_cast<long>(std::clamp(degrees / m_degreesPerTexel - 0.5, -2.0, LargestSide * 2) * One);
    };
    // The cosine between the ground's normal and the way to the camera, scaled so that 0.55 and
    // above give full light. A cosine of 0.275 gives 0.5, and so a light of 0.775, or 198 of 256.
    const double facing = std::min(-Dot(ray.direction, *ground) / FullyLitFacing, 1.0);
    // The remainder picks the turn of the longitude nearest to the middle of the drape: with the
    // middle at 185, a position at -170 becomes 190.
    return {true, toTexels(middle + std::remainder(position.x - middle, 360.0) - m_bounds.xMin),
            toTexels(m_bounds.yMax - position.y), std::lround((LightAtLimb + (1 - LightAtLimb) * facing) * One)};
}

std::uint32_t Drape::ColorOf(const Sample& sample, const std::uint32_t* texels) const noexcept
{
    if (!sample.onGround)
        return SkyPixel;

    const auto [width, height] = m_picture->Size();
    std::uint32_t color = BareGroundPixel;
    // Up to a texel beyond the upper and left edges is let in and pulled to the edge below. The
    // other limits stop one texel early, because the mixing also reads the texel to the right and
    // the row beneath.
    if (sample.u > -One && sample.v > -One && sample.u < (width - 1) * One && sample.v < (height - 1) * One)
    {
        const long u = std::max(sample.u, 0L);
        const long v = std::max(sample.v, 0L);
        const std::uint32_t* upper = texels + v / One * width + u / One;
        const std::uint32_t* lower = upper + width;
        // A u of 640 is column 2 and 128 of 256, so halfway between columns 2 and 3.
        color = Mix(Mix(upper[0], upper[1], u % One), Mix(lower[0], lower[1], u % One), v % One);
    }
    return Mix(0, color, sample.light);
}

void Drape::Render(const Camera& camera, const Surface& target) const
{
    const std::uint32_t* texels = m_picture->Pixels().data();
    std::uint32_t* pixel = target.Pixels().data();
    const auto [width, height] = target.Size();
    // The limit in 256ths of a texel: at 0.01 degrees per texel, 3 degrees are 300 texels, or
    // 76800. It is capped before the cast so that a very fine drape can't overflow it.
    const auto longestStraight =
        static_cast<long>(std::min(LongestStraightDegrees / m_degreesPerTexel, LargestSide) * One);
    // Samples beyond the upper or left edge may have been clamped, and a clamped end would bend
    // the interpolation.
    const auto isInside = [](const Sample& sample) { return sample.onGround && sample.u > -One && sample.v > -One; };

    for (long y = 0; y < height; ++y)
    {
        Sample left = SampleAt(camera, 0, y);
        for (long x = 0; x < width; x += Span)
        {
            // In the last span this may lie beyond the target's edge. It is cast there all the
            // same, so that the division by Span holds for a shortened span too.
            const Sample right = SampleAt(camera, x + Span, y);
            // Spans across the limb, or with a large jump in longitude as near a pole, fail this
            // and get a ray for each pixel.
            const bool even = (!left.onGround && !right.onGround) ||
                              (isInside(left) && isInside(right) && std::abs(right.u - left.u) < longestStraight);
            for (long i = 0; i < std::min(Span, width - x); ++i)
            {
                const auto between = [&](long Sample::*part) {
                    // From 100 to 180, the pixel at i = 3 gets 100 + 80 * 3 / 8 = 130.
                    return left.*part + (right.*part - left.*part) * i / Span;
                };
                *pixel++ = ColorOf(
                    even ? Sample{left.onGround, between(&Sample::u), between(&Sample::v), between(&Sample::light)}
                         : SampleAt(camera, x + i, y),
                    texels);
            }
            // The end of one span begins the next, so its ray isn't cast again.
            left = right;
        }
    }
}

} // namespace zuvo::platform
