#include "measure/measure_dlg.h"

#include "measure/result_text.h"
#include "measure/stored_units.h"
#include "module/module.h"

namespace zuvo
{
namespace
{

constexpr WindowClass HolderClass{L"zuvoMeasureToolbar"};
constexpr RECT HolderBounds{0, 0, 168, 18};
constexpr WPARAM SystemCommandMask = 0xFFF0;

} // namespace

CMeasureDlg::CMeasureDlg() : Dialog(ResourceInstance(), IDD_MEASURE) {}

void CMeasureDlg::SetColorSource(ISkin* skin) noexcept
{
    m_colors.SetSkin(skin);
    m_holder.SetColorSource(skin);
}

void CMeasureDlg::InitUnits(zuvoUnits mapUnits) noexcept
{
    const zuvoUnits valid = ValidUnitsOrZero(mapUnits);
    m_holder.SetDistanceUnit(StoredDistanceUnit.Read(DistanceUnitOf(valid)));
    m_holder.SetAreaUnit(
        static_cast<zuvoAreaUnits>(StoredAreaUnit.Read(static_cast<long>(GetMatchingAreaUnit(valid)))));
}

void CMeasureDlg::ShowHint()
{
    m_step.reset();
    m_sums.Clear();
    SetResultText(Bstr(ResourceText(IDS_MEASURE_HINT)));
}

void CMeasureDlg::ShowResults(MeasureStep step)
{
    m_sums.Take(step);
    m_showsSums = m_holder.IsShowTotal();
    if (step.isFinal)
        UpdateTotals();
    m_step = std::move(step);
    BuildResultText();
}

void CMeasureDlg::UpdateTotals() noexcept
{
    if (m_holder.IsShowTotal())
        m_sums.Commit();
    else
        m_sums.Clear();
}

void CMeasureDlg::BuildResultText()
{
    const MeasureSums::Sums sums = m_showsSums ? m_sums.Current() : MeasureSums::Sums{};
    SetResultText(Bstr(ComposeResultText(*m_step, sums, GetDistanceUnit(), GetAreaUnit(), m_converter)));
    if (!IsWindowVisible(Handle()))
        Reveal();
}

Reply CMeasureDlg::ProcessWindowMessage(const Message& message)
{
    if (message.id == WM_CLOSE || (message.id == WM_SYSCOMMAND && (message.wParam & SystemCommandMask) == SC_CLOSE))
        return OnClose();
    const Reply color = m_colors.OnCtlColor(message);
    return color ? color : Dialog::ProcessWindowMessage(message);
}

bool CMeasureDlg::OnInitDialog(LPARAM)
{
    CreateToolbar();
    ShowHint();

    // A click keeps the box from selecting all its text when it gets the focus.
    Send(Item(IDC_MEASURE_RESULT), WM_LBUTTONDOWN);
    Send(Item(IDC_MEASURE_RESULT), WM_LBUTTONUP);
    return false;
}

void CMeasureDlg::CreateToolbar()
{
    ThrowUnless(m_holder.Create(HolderClass, {.parent = Handle(), .bounds = HolderBounds}));
    constexpr DWORD style = WS_CHILD | TBSTYLE_FLAT | TBSTYLE_TRANSPARENT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER;
    const HWND toolbar = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr, style, 0, 0, 0, 0, m_holder.Handle(), nullptr,
                                         ModuleInstance(), nullptr);
    ThrowUnless(toolbar);
    m_holder.SetToolbarWindow(toolbar);
    m_buttons.AddTo(toolbar, m_holder.Is3DMode());
    m_holder.SetGroundMode(m_holder.Is3DMode());

    // The buttons of the 3D mode need more room, and so may those of another theme.
    SIZE needed{};
    Send(toolbar, TB_GETMAXSIZE, 0, &needed);
    PlaceWindow(m_holder.Handle(), {0, 0, std::max(HolderBounds.right, needed.cx), HolderBounds.bottom});
    Send(toolbar, TB_AUTOSIZE);
    ShowWindow(toolbar, SW_SHOW);
}

Reply CMeasureDlg::OnClose() noexcept
{
    ShowWindow(Handle(), SW_HIDE);
    m_shown = false;
    return 0;
}

Reply CMeasureDlg::OnCommand(int, UINT code)
{
    return OnToolbarCommand(static_cast<ToolbarNotice>(code));
}

Reply CMeasureDlg::OnToolbarCommand(ToolbarNotice notice)
{
    MeasureDialogCallBack* const callback = m_holder.Callback();
    switch (notice)
    {
    case ToolbarNotice::ShowTotalOff:
        m_sums.Clear();
        return 0;
    case ToolbarNotice::UnitsChosen:
        if (m_step)
            BuildResultText();
        if (callback)
            callback->UnitChanged();
        return 0;
    case ToolbarNotice::Clear:
        if (callback)
            callback->Clear();
        ShowHint();
        return 0;
    }
    return Unhandled;
}

} // namespace zuvo
