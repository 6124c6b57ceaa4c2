/*
 * Compares moves of the swipe tool with bare pixel copies for the same number of moves. The layer
 * is set and the button pressed once, before the timing, and no release follows, so each round
 * times moves within one drag. The limit of 1.5 leaves half the cost of the copies for all other
 * work.
 */
#include "figure.h"
#include "platform/layer_display_state.h"
#include "support/test_host.h"
#include "zuvoControls/classes.h"

namespace zuvo::bench
{
namespace
{

using namespace test;

constexpr SIZE ViewSize{1600, 1000};
constexpr long Moves = 20;

double SwipeMove()
{
    const auto cover = MakeLayer({L"Cover", {{Box(0, 0, 400, 400)}}});
    const TestHost host({cover}, {.size = ViewSize});
    Check(Create<ILayerDisplayState>(CLSID_LayerDisplayState)->putref_SwipeLayer(cover));
    const auto tool = host.UseTool(CLSID_ControlsMapSwipeTool);
    const long y = ViewSize.cy / 2;
    tool->OnMouseMove(NoButton, NoShiftKey, 10, y);
    tool->OnMouseDown(LeftButton, NoShiftKey, 10, y);

    // Near the far edge, where all three transfers have the view's size.
    const auto moves = [&] {
        // x goes from 1600 down to 1581, so each move brings a new position.
        for (long move = 0; move < Moves; ++move)
            tool->OnMouseMove(LeftButton, NoShiftKey, ViewSize.cx - move, y);
    };

    const Surface first(ViewSize.cx, ViewSize.cy);
    const Surface second(ViewSize.cx, ViewSize.cy);
    const Surface buffer(ViewSize.cx, ViewSize.cy);
    for (const Surface* picture : {&first, &second})
        std::ranges::fill(picture->Pixels(), 0x808080);
    const auto transfers = [&] {
        const ClientDC window(host.ViewWindow());
        for (long move = 0; move < Moves; ++move)
        {
            // Both pictures go into the buffer and the buffer to the window: 3 copies per move, 60
            // per round.
            BitBlt(buffer, 0, 0, ViewSize.cx, ViewSize.cy, first, 0, 0, SRCCOPY);
            BitBlt(buffer, 0, 0, ViewSize.cx, ViewSize.cy, second, 0, 0, SRCCOPY);
            BitBlt(window, 0, 0, ViewSize.cx, ViewSize.cy, buffer, 0, 0, SRCCOPY);
        }
    };
    return MedianRatio([&] { return SecondsOf(moves); }, [&] { return SecondsOf(transfers); });
}

const Figure swipeMove("swipe-move", 1.5, SwipeMove);

} // namespace
} // namespace zuvo::bench
