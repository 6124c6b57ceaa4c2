#include "platform/identify.h"

namespace zuvo
{

ComPtr<IGeometry> ShapeOfResult(IUnknown* result)
{
    if (const auto row = As<IRowResult>(result); row && Is<IFeatureResult>(result))
        return Get(As<IFeature>(Get(row, &IRowResult::get_Row)), &IFeature::get_Shape);
    if (const auto located = As<ILocatedResult>(result))
        return Get(located, &ILocatedResult::get_Location);
    if (const auto subject = As<ISubjectResult>(result))
        return As<IGeometry>(Get(subject, &ISubjectResult::get_Subject));
    if (const auto outline = As<IOutlineResult>(result))
        return Get(outline, &IOutlineResult::get_Outline);
    if (const auto footprint = As<IFootprintResult>(result))
        return Get(footprint, &IFootprintResult::get_Footprint);
    if (const auto anchored = As<IAnchoredResult>(result))
        return As<IGeometry>(Get(anchored, &IAnchoredResult::get_Anchor));
    return Get(Get(As<INestedResult>(result), &INestedResult::get_Content), &INestedContent::get_Geometry);
}

} // namespace zuvo
