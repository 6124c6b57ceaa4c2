/*
 * Draws the mark that shows where the cursor has snapped. Initialize has to come first, as it
 * supplies the hook whose screen is drawn on and the size of the mark; after that, Show places or
 * hides the mark and Refresh repaints it.
 */
#include "core/class_table.h"
#include "display/screen_mark.h"
#include "platform/hook_helper.h"
#include "platform/snapping.h"

namespace zuvo::platform
{
namespace
{

constexpr COLORREF MarkColor = RGB(0, 110, 230);
constexpr COLORREF RimColor = RGB(255, 255, 255);
// 72 points over 96 pixels to the inch: a tolerance of 8 pixels gives a mark of 6 points.
constexpr double PointsPerPixel = 0.75;
constexpr double RimPoints = 3;

// Line ends and vertices share the square.
MarkerStyle StyleOf(SnapKind kind) noexcept
{
    if (kind == SnapToPoints)
        return MarkerStyle::Circle;
    return kind == SnapToEdges ? MarkerStyle::Diamond : MarkerStyle::Square;
}

class SnappingFeedback final : public ComObject<ISnappingFeedback>
{
public:
    STDMETHODIMP Initialize(IDispatch* hook, ISnappingEnvironment* environment,
                            VARIANT_BOOL showsKind) noexcept override
    {
        return Guard([&] {
            m_size = Require(environment, &ISnappingEnvironment::get_TolerancePixels) * PointsPerPixel;
            // VARIANT_TRUE is -1, and the conversion to bool makes any nonzero value true.
            m_showsKind = showsKind;
            return m_hook.putref_Hook(hook);
        });
    }

    STDMETHODIMP Show(ISnapResult* result, ZUVO_OLE_HANDLE) noexcept override
    {
        return Guard([&] {
            const auto location = Get(result, &ISnapResult::get_Location);
            if (!location)
                return m_mark.Hide();
            // When kinds are not to be told apart, each result is drawn as a plain point, with a
            // circle.
            const MarkerStyle style = StyleOf(m_showsKind ? Get(result, &ISnapResult::get_Kind) : SnapToPoints);
            // The painting function captures by value, so it does not depend on this call's locals
            // or on the result object when the mark is repainted later. The white rim is drawn
            // first and 3 points larger, so that it shows around the coloured mark.
            m_mark.Show(m_hook.FocusScreen(), [location, style, size = m_size](ShapePainter& painter) {
                IGeometry* const shapes[] = {location};
                painter.DrawMarkers(shapes, style, size + RimPoints, RimColor);
                painter.DrawMarkers(shapes, style, size, MarkColor);
            });
        });
    }

    STDMETHODIMP Refresh(ZUVO_OLE_HANDLE) noexcept override
    {
        return Guard([&] { m_mark.Repaint(); });
    }

private:
    CHookHelper m_hook;
    double m_size = 0;
    bool m_showsKind = false;
    ScreenMark m_mark;
};

const PlatformClass snappingFeedbackClass(CLSID_SnappingFeedback, CreateInstanceOf<SnappingFeedback>);

} // namespace
} // namespace zuvo::platform
