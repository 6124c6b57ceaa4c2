#include "core/class_table.h"
#include "platform/command_base.h"
#include "platform/display_controls.h"
#include "platform/feedback.h"
#include "resources/platform_ids.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

constexpr double StepFactor = 1.5;
constexpr double ClickFactor = 2;
constexpr long LeastBoxPixels = 4;

// A command's picture and its caption have the same id.
template <class Base> class DisplayCommand : public ComObject<Base>
{
public:
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override { return AnswerWith(enabled, View() != nullptr); }
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override
    {
        m_display = DisplayBehind(hook);
        return m_display ? S_OK : E_POINTER;
    }

protected:
    template <class... Cursor>
    DisplayCommand(WORD id, const wchar_t* name, Cursor... cursor)
        : ComObject<Base>(ModuleInstance(), cursor..., id, id, id, id, 0U, name)
    {
    }

    ComPtr<IActiveView> View() const noexcept { return Get(m_display, &IDisplayControl::get_ActiveView); }
    ComPtr<IUnknown> CurrentTool() const noexcept { return Get(m_display, &IDisplayControl::get_CurrentTool); }
    HRESULT UseTool(IUnknown* tool) const noexcept
    {
        return m_display ? m_display->putref_CurrentTool(tool) : E_UNEXPECTED;
    }
    Bounds Extent() const { return Require(Require(View(), &IActiveView::get_Extent), &IGeometry::get_Bounds); }

    void ShowAround(Vertex center, double factor) const
    {
        const Bounds now = Extent();
        const Vertex half{now.Width() * factor / 2, now.Height() * factor / 2};
        Check(View()->put_Extent(
            MakeEnvelope({center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y})));
    }

    ComPtr<IDisplayControl> m_display;
};

// A dragged box fills the view, or the view shrinks into it. A click zooms by a fixed factor.
template <bool zoomsIn> class ZoomTool final : public DisplayCommand<BaseTool>
{
public:
    ZoomTool()
        : DisplayCommand(zoomsIn ? ID_ZOOM_IN : ID_ZOOM_OUT, zoomsIn ? L"Display_ZoomIn" : L"Display_ZoomOut", 0U)
    {
    }

    STDMETHODIMP get_Checked(VARIANT_BOOL* checked) noexcept override
    {
        return AnswerWith(checked, SameObject(CurrentTool(), Unknown()));
    }
    STDMETHODIMP get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept override
    {
        return AnswerWith(cursor, ToOleHandle(LoadCursorW(nullptr, IDC_CROSS)));
    }
    STDMETHODIMP OnClick() noexcept override { return UseTool(Unknown()); }

    STDMETHODIMP OnMouseDown(long button, long, long x, long y) noexcept override
    {
        return Guard([&] {
            m_band.Reset();
            if (button != LeftButton)
                return;
            m_start = {x, y};
            m_band = Create<IRubberBand>(CLSID_RectangleFeedback);
            Check(m_band->putref_Display(Require(View(), &IActiveView::get_ScreenDisplay)));
            Check(m_band->Start(MakePoint(OnMap(m_start))));
        });
    }

    STDMETHODIMP OnMouseMove(long, long, long x, long y) noexcept override
    {
        return Guard([&] { return m_band ? m_band->MoveTo(MakePoint(OnMap({x, y}))) : S_OK; });
    }

    STDMETHODIMP OnMouseUp(long, long, long x, long y) noexcept override
    {
        return Guard([&] {
            if (!std::exchange(m_band, nullptr))
                return;
            const SIZE box{std::abs(x - m_start.x), std::abs(y - m_start.y)};
            const RECT frame = Require(TransformOf(View()), &IDisplayTransform::get_DeviceFrame);
            const double share = std::max(box.cx, box.cy) < LeastBoxPixels
                                     ? 1 / ClickFactor
                                     : std::max(1.0 * box.cx / Width(frame), 1.0 * box.cy / Height(frame));
            ShowAround(OnMap({(x + m_start.x) / 2, (y + m_start.y) / 2}), zoomsIn ? share : 1 / share);
        });
    }

    STDMETHODIMP Refresh(ZUVO_OLE_HANDLE dc) noexcept override { return m_band ? m_band->Refresh(dc) : S_OK; }

    STDMETHODIMP Deactivate(VARIANT_BOOL* mayDeactivate) noexcept override
    {
        m_band.Reset();
        return BaseTool::Deactivate(mayDeactivate);
    }

private:
    Vertex OnMap(POINT pixel) const
    {
        const auto transform = TransformOf(View());
        ThrowUnless(transform);
        Vertex position{};
        Check(transform->TransformPoints(1, &pixel, &position, TransformOption::DeviceToMap));
        return position;
    }

    ComPtr<IRubberBand> m_band;
    POINT m_start{};
};

// The display pans by itself while it has no tool.
class PanCommand final : public DisplayCommand<BaseCommand>
{
public:
    PanCommand() : DisplayCommand(ID_PAN, L"Display_Pan") {}

    STDMETHODIMP get_Checked(VARIANT_BOOL* checked) noexcept override
    {
        return AnswerWith(checked, View() && !CurrentTool());
    }
    STDMETHODIMP OnClick() noexcept override { return UseTool(nullptr); }
};

template <bool zoomsIn> class StepCommand final : public DisplayCommand<BaseCommand>
{
public:
    StepCommand() : DisplayCommand(zoomsIn ? ID_STEP_IN : ID_STEP_OUT, zoomsIn ? L"Display_StepIn" : L"Display_StepOut")
    {
    }

    STDMETHODIMP OnClick() noexcept override
    {
        return Guard([&] { ShowAround(Extent().Center(), zoomsIn ? 1 / StepFactor : StepFactor); });
    }
};

class ShowAllCommand final : public DisplayCommand<BaseCommand>
{
public:
    ShowAllCommand() : DisplayCommand(ID_SHOW_ALL, L"Display_ShowAll") {}

    STDMETHODIMP OnClick() noexcept override
    {
        return Guard([&] {
            const auto all = Require(View(), &IActiveView::get_FullExtent);
            return View()->put_Extent(all);
        });
    }
};

template <long steps> class RetraceCommand final : public DisplayCommand<BaseCommand>
{
public:
    RetraceCommand()
        : DisplayCommand(steps < 0 ? ID_EARLIER_VIEW : ID_LATER_VIEW,
                         steps < 0 ? L"Display_EarlierView" : L"Display_LaterView")
    {
    }

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override
    {
        return AnswerWith(enabled, Get(m_display, &IDisplayControl::CanRetrace, steps));
    }
    STDMETHODIMP OnClick() noexcept override { return m_display ? m_display->Retrace(steps) : E_UNEXPECTED; }
};

const PlatformClass zoomInClass(CLSID_ZoomInTool, CreateInstanceOf<ZoomTool<true>>);
const PlatformClass zoomOutClass(CLSID_ZoomOutTool, CreateInstanceOf<ZoomTool<false>>);
const PlatformClass panClass(CLSID_PanCommand, CreateInstanceOf<PanCommand>);
const PlatformClass stepInClass(CLSID_StepInCommand, CreateInstanceOf<StepCommand<true>>);
const PlatformClass stepOutClass(CLSID_StepOutCommand, CreateInstanceOf<StepCommand<false>>);
const PlatformClass showAllClass(CLSID_ShowAllCommand, CreateInstanceOf<ShowAllCommand>);
const PlatformClass earlierViewClass(CLSID_EarlierViewCommand, CreateInstanceOf<RetraceCommand<-1>>);
const PlatformClass laterViewClass(CLSID_LaterViewCommand, CreateInstanceOf<RetraceCommand<1>>);

} // namespace
} // namespace zuvo::platform
