#pragma once

#include "platform/symbols.h"

namespace zuvo::platform
{

enum class Caption
{
    None,
    Beside,
    Callout,
};

struct AnnotationLook
{
    COLORREF color;
    MarkerStyle marker;
    Caption caption;
    bool outlinesShape; // otherwise one marker stands for a line or an area
};

// A graphic that can show its name.
ComPtr<IGraphicElement> MakeAnnotation(IGeometry* shape, const std::wstring& name, const AnnotationLook& look);

} // namespace zuvo::platform
