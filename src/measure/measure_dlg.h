#pragma once

#include "measure/measure_sums.h"
#include "measure/toolbar_holder.h"

namespace zuvo
{

// The modeless result window of the measure tools. The map tool hands it values, of which it makes the text; the
// measurements of a globe or scene hand it their own texts. Closing only hides it.
class CMeasureDlg final : public Dialog
{
public:
    CMeasureDlg();
    ~CMeasureDlg() override { Destroy(); }

    CToolBarHolder& Toolbar() noexcept { return m_holder; }
    CUnitConverter* GetUnitConverter() noexcept { return &m_converter; }

    void SetColorSource(ISkin* skin) noexcept;
    void SetHook(const CHookHelper& hook) { m_holder.SetHook(hook); }
    void RefreshToolbar() const { m_holder.RefreshAreaButton(); }

    // The units that the user chose last, or else the ones that match the map.
    void InitUnits(zuvoUnits mapUnits) noexcept;

    // Whether the owner has shown the window and the user has not closed it since; it may be hidden all the same.
    void SetShown(bool shown) noexcept { m_shown = shown; }
    bool IsShown() const noexcept { return m_shown; }

    // Leaves the keyboard with the map, where the measurement goes on.
    void Reveal() const noexcept { ShowWindow(Handle(), SW_SHOWNA); }

    void ShowHint();
    void ShowResults(MeasureStep step);
    void SetResultText(Bstr text) const noexcept { SetDlgItemTextW(Handle(), IDC_MEASURE_RESULT, text.Get()); }

    // Around the steps of a line or area. What an abandoned one has shown never reaches the totals.
    void BeginMeasurement() noexcept { m_sums.DropUncommitted(); }
    void UpdateTotals() noexcept;

    long GetDistanceUnit() const noexcept { return m_holder.GetDistanceUnit(); }
    zuvoAreaUnits GetAreaUnit() const noexcept { return m_holder.GetAreaUnit(); }
    MeasureType GetMeasureType() const noexcept { return m_holder.GetMeasureType(); }
    bool IsAngularUnit() const noexcept { return zuvo::IsAngularUnit(GetDistanceUnit()); }
    bool IsLineMode() const noexcept { return m_holder.IsLineMode(); }
    bool IsAreaMode() const noexcept { return m_holder.IsAreaMode(); }
    bool IsFeatureMode() const noexcept { return m_holder.IsFeatureMode(); }

private:
    Reply ProcessWindowMessage(const Message& message) override;
    bool OnInitDialog(LPARAM parameter) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnClose() noexcept;
    Reply OnToolbarCommand(ToolbarNotice notice);

    void CreateToolbar();
    void BuildResultText();

    MeasureButtons m_buttons;
    SkinColors m_colors;
    CToolBarHolder m_holder;
    CUnitConverter m_converter;

    std::optional<MeasureStep> m_step; // what the text tells, when it comes from a map
    MeasureSums m_sums;
    bool m_showsSums = false;
    bool m_shown = false;
};

} // namespace zuvo
