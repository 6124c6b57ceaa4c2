#pragma once

#include "globe/camera.h"
#include "map/view.h"

#include <memory>

namespace zuvo::platform
{

// The layers of a map in longitude and latitude, drawn flat for the part of the ground that a camera sees.
class Drape
{
public:
    Drape(View& map, const Camera& camera);

    // Paints the sky and the ground. Ground outside the drape, for a camera that has moved since, stays bare.
    void Render(const Camera& camera, const Surface& target) const;

private:
    // In 256ths of a pixel of the drape, and of full light.
    struct Sample
    {
        bool onGround = false;
        long u = 0;
        long v = 0;
        long light = 0;
    };

    Sample SampleAt(const Camera& camera, long x, long y) const noexcept;
    std::uint32_t ColorOf(const Sample& sample, const std::uint32_t* texels) const noexcept;

    Bounds m_bounds;
    double m_degreesPerTexel;
    std::unique_ptr<Surface> m_picture;
};

} // namespace zuvo::platform
