/*
 * Shows up to two maps in frames on a page of 11 by 8.5 inches, which is itself a view with inches
 * as its units. When the page's transform changes, each map's view is given its frame in pixels
 * and the number of pixels to an inch, so the maps follow as the page is zoomed or moved. Drawing
 * paints desk, shadow and page, then passes each phase to the maps and puts borders over them in
 * the graphics phase. The focus is one of the framed maps.
 */
#include "map/page_layout.h"

namespace zuvo::platform
{
namespace
{

// In inches.
constexpr Bounds Page{0, 0, 11, 8.5};
constexpr Bounds OnlyFrame{0.5, 0.5, 10.5, 8};
constexpr Bounds PairedFrames[] = {{0.5, 0.5, 6.75, 8}, {7, 0.5, 10.5, 8}};
constexpr double DeskMargin = 1.06;
constexpr double MostPixelsPerInch = 1200;
constexpr double FewestPixelsPerInch = 8;

constexpr COLORREF DeskColor = RGB(160, 160, 160);
constexpr COLORREF ShadowColor = RGB(112, 112, 112);
constexpr COLORREF PageColor = RGB(255, 255, 255);
constexpr COLORREF BorderColor = RGB(64, 64, 64);
constexpr COLORREF FocusColor = RGB(0, 120, 215);

// In pixels.
constexpr int ShadowOffset = 4;
constexpr int BorderWidth = 1;
constexpr int FocusWidth = 3;

// The rectangle grows by one pixel before each line is drawn, so the border lies outside the frame
// and leaves the map uncovered. A width of 3 takes the three pixels around it.
void DrawBorder(HDC dc, RECT inside, int width, COLORREF color) noexcept
{
    const UniqueBrush brush(CreateSolidBrush(color));
    for (int line = 0; line < width; ++line)
    {
        InflateRect(&inside, 1, 1);
        FrameRect(dc, &inside, brush);
    }
}

class PageLayout final : public ComObject<View, IPageLayout>
{
public:
    // `at` throws for an empty list, so a layout cannot exist without a focus map.
    explicit PageLayout(const std::vector<ComPtr<IMap>>& maps) : ComObject(WholePage()), m_focus(maps.at(0))
    {
        // A third map and those after it get no frame. A single map takes the wide frame.
        for (std::size_t i = 0; i < std::min(maps.size(), std::size(PairedFrames)); ++i)
            m_frames.push_back({maps[i], View::From(maps[i]), maps.size() == 1 ? OnlyFrame : PairedFrames[i]});
    }

    STDMETHODIMP get_FocusMap(IMap** map) noexcept override { return AnswerWith(map, m_focus); }

    STDMETHODIMP putref_FocusMap(IMap* map) noexcept override
    {
        return Guard([&] {
            if (SameObject(map, m_focus))
                return;
            // `FrameOf` throws for a map that is not on the page, which leaves the focus as it
            // was. Only the graphics phase is invalidated, because that is where the focus border
            // is drawn.
            m_focus = FrameOf(map).map;
            Invalidate(DrawPhaseGraphics);
            Fire(&IActiveViewEvents::OnFocusMapEvent);
        });
    }

    STDMETHODIMP get_MapAt(IPoint* point, IMap** map) noexcept override
    {
        return Answer(map, [&]() -> ComPtr<IMap> {
            const auto at = PositionOf(point);
            for (const Frame& frame : m_frames)
            {
                // A point is inside when adding it does not enlarge the frame, so the edges count.
                // With two maps, (3, 4) leaves the first frame as it is, while (6.9, 4) would
                // stretch its right edge from 6.75 and falls in the gap, for which the answer is
                // null.
                if (at && Union(frame.bounds, {at->x, at->y, at->x, at->y}) == frame.bounds)
                    return frame.map;
            }
            return nullptr;
        });
    }

private:
    struct Frame
    {
        ComPtr<IMap> map;
        ComPtr<View> view;
        Bounds bounds;
    };

    static DisplayTransform::State WholePage() noexcept
    {
        DisplayTransform::State state;
        state.extent = Scaled(Page, DeskMargin);
        state.units = zuvoUnits::Inches;
        return state;
    }

    const Frame& FrameOf(IMap* map) const
    {
        const auto found = std::ranges::find_if(m_frames, [&](const Frame& f) { return SameObject(f.map, map); });
        ThrowUnless(found != m_frames.end(), E_INVALIDARG);
        return *found;
    }

    void ShowOn(const std::shared_ptr<Screen>& screen) noexcept override
    {
        // The maps draw on the same screen as the page. `ChangeTransform` places them only while
        // the page has a screen, so this call has to come before the page is placed.
        View::ShowOn(screen);
        for (const Frame& frame : m_frames)
            frame.view->ShowOn(screen);
    }

    // A map's resolution is the size of the page's inch, so that its scale and its symbols are those of the print.
    void ChangeTransform(DisplayTransform::State state) override
    {
        // Keeps the layout alive through the loop, in case a change of transform runs code that
        // releases it.
        const ComPtr<View> self = this;
        View::ChangeTransform(std::move(state));
        for (const Frame& frame : m_frames)
        {
            const Viewport& page = Transform().Port();
            // One over inches per pixel is pixels per inch: at 1/96 inch per pixel the map gets a
            // resolution of 96.
            if (Display().BackingScreen())
                frame.view->Place(page.ToDevice(frame.bounds), 1 / page.unitsPerPixel);
        }
    }

    // The page's unit is the inch, so the limits turn round: 1200 pixels per inch is the lower
    // end, 1/1200, and 8 is the upper end, 0.125.
    std::pair<double, double> ZoomRange() const override { return {1 / MostPixelsPerInch, 1 / FewestPixelsPerInch}; }
    std::optional<Bounds> FullBounds() const override { return Scaled(Page, DeskMargin); }

    void DrawContents(DrawPhase phase, ScreenDisplay& display, const Canvas& canvas, ITrackCancel* tracker) override
    {
        const Viewport page = display.Transform().Port();
        if (phase == DrawPhaseBackground)
        {
            RECT shadow = page.ToDevice(Page);
            OffsetRect(&shadow, ShadowOffset, ShadowOffset);
            FillSolid(canvas.dc, page.frame, DeskColor);
            FillSolid(canvas.dc, shadow, ShadowColor);
            FillSolid(canvas.dc, page.ToDevice(Page), PageColor);
        }

        // On screen the maps draw through their own displays, which `ChangeTransform` has already
        // placed. For another display, such as a printer's, each map's visible extent is fitted
        // into its frame there, and the map's own transform stays untouched.
        const bool onScreen = &display == &Display();
        for (const Frame& frame : m_frames)
        {
            const RECT pixels = page.ToDevice(frame.bounds);
            if (onScreen)
                frame.view->Draw(frame.view->Display(), canvas, phase, tracker);
            else
                frame.view->DrawFitted(canvas, phase, frame.view->Transform().Port().Visible(), pixels,
                                       1 / page.unitsPerPixel, tracker);

            if (phase == DrawPhaseGraphics)
            {
                // The focus is a matter of the screen only; elsewhere both frames get the plain
                // border.
                const bool marked = onScreen && frame.map == m_focus;
                DrawBorder(canvas.dc, pixels, marked ? FocusWidth : BorderWidth, marked ? FocusColor : BorderColor);
            }
        }
    }

    std::vector<Frame> m_frames;
    ComPtr<IMap> m_focus;
};

} // namespace

ComPtr<View> MakePageLayout(const std::vector<ComPtr<IMap>>& maps)
{
    return Make<PageLayout>(maps);
}

} // namespace zuvo::platform
