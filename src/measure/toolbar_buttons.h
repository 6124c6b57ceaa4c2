// The buttons of the Measure window.
#pragma once

#include "framework/handles.h"

namespace zuvo
{

// The values are the toolbar's commands.
enum class MeasureButton : int
{
    Line = 0,
    Area = 1,
    Feature = 2,
    FirstSeparator = 3,
    ShowTotal = 4,
    Units = 5,
    SecondSeparator = 6,
    Clear = 7,
    Type = 8,
    Ground = 10,
    Height = 11,
};

// Owns the images that the toolbar control only borrows.
class MeasureButtons
{
public:
    MeasureButtons();

    void AddTo(HWND toolbar, bool is3D) const;

private:
    UniqueImageList m_normalImages;
    UniqueImageList m_hotImages;
};

// The string's identifier, or 0 for what has no tip.
UINT TooltipOf(MeasureButton button, bool is3D) noexcept;

} // namespace zuvo
