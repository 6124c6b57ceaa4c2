#include "platform/measure_framework.h"
#include "platform/vectors.h"

#include <cmath>
#include <numbers>

using namespace zuvo;

HRESULT Measurement3D::Start()
{
    ReInitialize();
    const HRESULT result = Check(StartMeasuring());
    m_state = State::Measuring;
    return result;
}

HRESULT Measurement3D::OnMouseDown()
{
    if (m_outOfBounds || m_settings.startsOnRelease)
        return S_FALSE;
    if (!IsMeasuring())
        return Start();

    // A press need not come where the last move ended.
    Check(OnMouseMove());
    return m_settings.takesVertices ? AddVertex() : S_OK;
}

HRESULT Measurement3D::OnMouseMove()
{
    if (!IsMeasuring() || !m_settings.followsCursor)
        return S_FALSE;
    const HRESULT result = SetRubberbandingValues();
    m_textChanged = true;
    m_drawingChanged |= !m_settings.movedTextOnly;
    return result;
}

HRESULT Measurement3D::OnMouseUp()
{
    if (m_settings.startsOnRelease)
        return m_outOfBounds ? S_FALSE : Start();
    const bool laterClick = std::exchange(m_firstClickOver, true);
    return laterClick && m_settings.endsOnSecondClick ? Finish() : S_OK;
}

HRESULT Measurement3D::OnDblClick()
{
    return m_settings.endsOnDoubleClick && !m_outOfBounds ? Finish() : S_FALSE;
}

HRESULT Measurement3D::Finish()
{
    if (!IsMeasuring())
        return S_FALSE;
    const HRESULT result = SetFinalValues();
    m_state = State::Finished;
    return result;
}

void Measurement3D::ReInitialize() noexcept
{
    // No longer measuring, the subclass lets go of its values without adding them to the totals.
    const bool hasDrawn = std::exchange(m_state, State::Fresh) != State::Fresh;
    Guard([&] { return SetFinalValues(); });
    if (hasDrawn)
        Guard([&] { return RemoveFeedback(); });
    if (m_totals)
        m_totals->DropRubberbandingValues();
    m_firstClickOver = false;
    m_textChanged = m_drawingChanged = true;
}

HRESULT Measurement3D::ShowMeasurement(MeasureDialogHelper* helper)
{
    if ((m_state == State::Fresh && m_settings.silentBeforeClick) || !std::exchange(m_textChanged, false))
        return S_FALSE;
    Bstr text;
    const HRESULT result = GetResultText(helper, text.Put());
    if (text.Get())
    {
        const std::wstring sums = m_totals ? m_totals->Text(m_geometryType, helper) : std::wstring();
        Check(helper->SetStatusText(Bstr(text.Text() + sums).Detach()));
    }

    // What a single click measures is done once it has been told.
    if (m_settings.startsOnRelease)
        Check(Finish());
    return result;
}

HRESULT Measurement3D::Restate(MeasureDialogHelper* helper)
{
    const ScopedFlag restating(m_restating);
    if (WantsViewChanges())
        Check(RefreshView());
    m_textChanged = true;
    return m_state == State::Fresh ? S_FALSE : ShowMeasurement(helper);
}

HRESULT Measurement3D::calculateNormalizedCrossProduct(WKSPointZ* result, const WKSPointZ& a,
                                                       const WKSPointZ& b) noexcept
{
    // Below this the direction of the product is that of its rounding errors.
    constexpr double LeastSine = 1e-9;
    const WKSPointZ product = Cross(Normalized(a), Normalized(b));
    if (!(Length(product) > LeastSine))
        return E_FAIL;
    *result = Normalized(product);
    return S_OK;
}

void Measurement3D::constructCircleTrigValues(CircleTable& sines, CircleTable& cosines) noexcept
{
    for (std::size_t step = 0; step < CircleSteps; ++step)
    {
        const double angle = 2 * std::numbers::pi * static_cast<double>(step) / CircleSteps;
        sines[step] = std::sin(angle);
        cosines[step] = std::cos(angle);
    }
}

void Measurement3D::vectorToPlaneCommon(const WKSPointZ& direction, WKSPointZ* normal, const WKSPointZ& point,
                                        double* offset) noexcept
{
    *normal = Normalized(direction);
    *offset = -Dot(*normal, point);
}
