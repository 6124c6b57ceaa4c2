#pragma once

#include "measure/measure_choices.h"
#include "measure/measure_sums.h"

namespace zuvo
{

// The text of the result box, in the units that the user chose. Sums of 0 are left out.
std::wstring ComposeResultText(const MeasureStep& step, const MeasureSums::Sums& sums, long distanceUnit,
                               zuvoAreaUnits areaUnit, const CUnitConverter& converter);

} // namespace zuvo
