#include "platform/measure_framework.h"

using namespace zuvo;

template <class Step> HRESULT MeasureManager::Drive(Step step) noexcept
{
    if (!m_measurement)
        return S_FALSE;
    const HRESULT result = Guard(step);
    if (m_measurement && m_measurement->TakeRedrawRequest())
        Guard([&] { return RefreshDisplay(); });
    return result;
}

HRESULT MeasureManager::Initialize(IDispatch* hook) noexcept
{
    return Guard([&] {
        StopAllMeasuring();
        Check(CreateDialogHelper(hook));
        m_measurement.reset();
        m_totals.reset();
        m_helper->SetPendingValue(this);
    });
}

void MeasureManager::SetParentTool(IUnknown* tool) noexcept
{
    if (m_helper)
        m_helper->SetTool(tool);
}

void MeasureManager::SetColorSource(ISkin* skin) noexcept
{
    if (m_helper)
        m_helper->SetColorSource(skin);
}

HRESULT MeasureManager::GetReady(VARIANT_BOOL* ready) const noexcept
{
    return m_helper ? m_helper->HasMeasurePermission(ready) : AnswerWith(ready, false);
}

HRESULT MeasureManager::OnMouseDown(long button, long shift, long x, long y) noexcept
{
    if (button == LeftButton)
        m_pressed = shift == NoShiftKey;
    m_lastLocation = POINT{x, y};
    return Drive([&] { return OnMouseDownAt(button, shift, x, y); });
}

HRESULT MeasureManager::OnMouseMove(long button, long shift, long x, long y) noexcept
{
    const auto before = std::exchange(m_lastLocation, POINT{x, y});
    if (before && before->x == x && before->y == y)
        return S_OK;
    return Drive([&] { return OnMouseMoveAt(button, shift, x, y); });
}

HRESULT MeasureManager::OnMouseUp(long button, long shift, long x, long y) noexcept
{
    if (button != LeftButton || !std::exchange(m_pressed, false))
        return S_OK;
    return Drive([&] { return OnMouseUpAt(button, shift, x, y); });
}

HRESULT MeasureManager::OnDblClick() noexcept
{
    return Drive([&] { return m_measurement->OnDblClick(); });
}

HRESULT MeasureManager::OnKeyDown(long key, long) noexcept
{
    return Drive([&] {
        if (key == VK_ESCAPE)
            return ResetMeasurement();
        return key == VK_RETURN ? m_measurement->Finish() : S_OK;
    });
}

HRESULT MeasureManager::StopAllMeasuring() noexcept
{
    m_pressed = false;
    return m_measurement ? Drive([&] { m_measurement->ReInitialize(); }) : S_OK;
}

HRESULT MeasureManager::UnitChanged() noexcept
{
    return Drive([&] { return m_measurement->Restate(m_helper.get()); });
}

HRESULT MeasureManager::ToolChanged() noexcept
{
    return Guard([&] {
        const MeasureKind kind = Require(m_helper.get(), &MeasureDialogHelper::GetMeasureKind);
        StopAllMeasuring();
        m_measurement.reset();
        Check(ManagerNoOp());

        Measurement3D* created = nullptr;
        Check(CreateMeasurement(kind, &created));
        m_measurement.reset(created);
        m_measurement->SetTotals(m_totals ? &*m_totals : nullptr);
        Check(ResetMeasurement());
        Check(ShowMeasurement());
    });
}

HRESULT MeasureManager::Add(bool showTotal) noexcept
{
    m_totals = showTotal ? std::optional(MeasureTotals()) : std::nullopt;
    return Drive([&] {
        m_measurement->SetTotals(m_totals ? &*m_totals : nullptr);
        m_helper->UpdateTotals();
        return m_measurement->Restate(m_helper.get());
    });
}

HRESULT MeasureManager::Clear() noexcept
{
    if (m_totals)
        *m_totals = {};
    return Drive([&] { return ResetMeasurement(); });
}

HRESULT MeasureManager::ShowMeasurement()
{
    Check(m_measurement->ShowMeasurement(m_helper.get()));
    return S_OK;
}
