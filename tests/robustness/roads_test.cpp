// The main road of each tool, from the command's creation to its release: with each step failing in turn, and over
// and over.
#include "resources/find_ids.h"
#include "robustness/stage.h"
#include "robustness/traces.h"
#include "support/environment.h"
#include "support/failures.h"
#include "support/time_limit.h"
#include "zuvoControls/classes.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// A walk allocates nothing itself, so that every failing allocation is the library's.
struct Walk
{
    // Both pointers are borrowed from TravelWithCommand and are valid until it returns. The tool
    // is null for a command that is no tool.
    ICommand* command;
    ITool* tool;
    POINT place;  // on a linked place, within a parcel
    POINT beside; // a little further
};

// Moves to the spot before pressing, as a real mouse would, so that the tool has seen the
// position.
void Click(ITool* tool, POINT at)
{
    tool->OnMouseMove(NoButton, NoShiftKey, at.x, at.y);
    tool->OnMouseDown(LeftButton, NoShiftKey, at.x, at.y);
    tool->OnMouseUp(LeftButton, NoShiftKey, at.x, at.y);
}

void ClickPlace(const Walk& walk)
{
    Click(walk.tool, walk.place);
}

// Two clicks set the ends of the line and the double click finishes it.
void MeasureLine(const Walk& walk)
{
    Click(walk.tool, walk.place);
    Click(walk.tool, walk.beside);
    walk.tool->OnDblClick();
}

// Drags from 5 pixels off the left edge to 250, at a fixed height; the places in the walk are not
// used.
void Peel(const Walk& walk)
{
    walk.tool->OnMouseMove(NoButton, NoShiftKey, 5, 200);
    walk.tool->OnMouseDown(LeftButton, NoShiftKey, 5, 200);
    walk.tool->OnMouseMove(LeftButton, NoShiftKey, 250, 200);
    walk.tool->OnMouseUp(LeftButton, NoShiftKey, 250, 200);
}

// The blink's timer belongs to the host's window; the thread's own timers, the modal closer's among them, tick
// between.
void BlinkOnce(const Walk& walk)
{
    // An unchecked command is not blinking, for instance because a step was made to fail, and
    // there would be no tick to wait for.
    if (!Get(walk.command, &ICommand::get_Checked))
        return;

    // Should the blinking stop while this waits, no tick of its own would come.
    const UINT_PTR backstop = SetTimer(nullptr, 0, 5000, nullptr);
    // Ends at the first tick that belongs to a window, or at the backstop; ticks of other thread
    // timers have no window and are just dispatched. Without a backstop the loop is not entered,
    // as it might never end.
    for (MSG tick; backstop && GetMessageW(&tick, nullptr, WM_TIMER, WM_TIMER);)
    {
        DispatchMessageW(&tick);
        if (tick.hwnd || tick.wParam == backstop)
            break;
    }
    KillTimer(nullptr, backstop);
}

BOOL CALLBACK TypeSearchText(HWND window, LPARAM)
{
    // The enumeration also reaches children of children, so the box is found by its identifier
    // however deep it lies.
    if (GetDlgCtrlID(window) == IDC_FEATURES_TEXT)
        SetWindowTextW(window, L"mill");
    return TRUE;
}

void Search(const Walk&)
{
    // #32770 is the window class of Windows dialogs. When a failed step kept the dialog from
    // opening, there is nothing to do. The text must be in place before OK is sent.
    if (HWND window = FindWindowW(L"#32770", L"Find"))
    {
        EnumChildWindows(window, TypeSearchText, 0);
        Send(window, WM_COMMAND, IDOK);
    }
}

struct Road
{
    const char* name;
    const HostKind& host;
    const CLSID& command;
    void (*afterClick)(const Walk&);

    // Found by the test framework through the type, and gives each test the name of its road.
    friend void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }
};

const Road Roads[] = {
    {"Identify", MapHost, CLSID_ControlsMapIdentifyTool, ClickPlace},
    {"Hyperlink", MapHost, CLSID_ControlsMapHyperlinkTool, ClickPlace},
    {"Find", MapHost, CLSID_ControlsMapFindCommand, Search},
    {"Measure", MapHost, CLSID_ControlsMapMeasureTool, MeasureLine},
    {"Swipe", MapHost, CLSID_ControlsMapSwipeTool, Peel},
    {"Flicker", MapHost, CLSID_ControlsMapFlickerCommand, BlinkOnce},
    {"Transparency", MapHost, CLSID_ControlsLayerTransparencyCommand, [](const Walk&) {}},
    {"GlobeIdentify", GlobeHost, CLSID_ControlsGlobeIdentifyTool, ClickPlace},
    {"GlobeHyperlink", GlobeHost, CLSID_ControlsGlobeHyperlinkTool, ClickPlace},
    {"GlobeFind", GlobeHost, CLSID_ControlsGlobeFindCommand, Search},
    {"GlobeMeasure", GlobeHost, CLSID_ControlsGlobeMeasureTool, MeasureLine},
    {"GlobeSwipe", GlobeHost, CLSID_ControlsGlobeSwipeTool, Peel},
    {"GlobeFlicker", GlobeHost, CLSID_ControlsGlobeFlickerCommand, BlinkOnce},
};

class MainRoad : public testing::TestWithParam<Road>
{
protected:
    MainRoad() { SetTimeLimit(std::chrono::minutes(10)); }

    // The command lives in a function of its own so that its pointers are released before the Find
    // windows are closed, also after an early return.
    static void Travel(const Stage& stage, IDispatch* hook, POINT place, POINT beside)
    {
        TravelWithCommand(stage, hook, place, beside);
        CloseFindWindows();
    }

    static void TravelWithCommand(const Stage& stage, IDispatch* hook, POINT place, POINT beside)
    {
        // Either step may have been made to fail. That ends the trip quietly, and the caller then
        // checks what is left behind.
        const auto command = TryCreate<ICommand>(GetParam().command);
        if (!command || FAILED(command->OnCreate(hook)))
            return;
        const auto tool = As<ITool>(command);
        const auto host = As<IHookHelper>(stage.host.Control());
        tool ? host->putref_CurrentTool(tool) : command->OnClick();
        GetParam().afterClick({command, tool, place, beside});
        // Makes the host drop its reference to the tool, which would otherwise outlive the trip.
        host->putref_CurrentTool(nullptr);
    }

    // Hook and places are worked out here, once, so that finding them is not among the steps made
    // to fail. The stage is held by reference and must outlive the result.
    static std::function<void()> RoundOn(const Stage& stage)
    {
        return [&stage, hook = stage.host.Hook(), place = stage.At(0, 0), beside = stage.At(30, 20)] {
            Travel(stage, hook, place, beside);
        };
    }

    // Repeats the round, letting one more step succeed before the failure each time, until a round
    // runs through without one. If a round has 5 steps, the values 0 to 4 each fail one of them, 5
    // completes, and skipped ends at 6. After each round the host must be as it was.
    template <class Failure> static void FailEachStep()
    {
        const Traces traces(ModuleInstance());
        {
            const ModalCloser closer;
            const Stage stage(GetParam().host);
            const auto round = RoundOn(stage);
            const auto visibility = stage.Visibility();
            // Counted with the stage already built, so that its own objects belong to the starting
            // figure.
            const long objects = ModuleLockCount();
            long skipped = 0;
            // Stops at the first failed check, since later rounds would mostly repeat the message.
            for (bool failed = true; failed && !HasFailure(); ++skipped)
            {
                {
                    // Confined to this inner scope, so that the pumping and the checks below run
                    // with nothing made to fail.
                    const Failure failure(skipped);
                    round();
                    failed = failure.Happened();
                }
                PumpMessages();
                EXPECT_EQ(stage.Visibility(), visibility) << "after step " << skipped;
                EXPECT_EQ(ModuleLockCount(), objects) << "after step " << skipped;
                EXPECT_EQ(traces.HooksAndTimers(), "") << "after step " << skipped;
            }
            // A first round without a failure leaves skipped at 1, and the test would have proved
            // nothing.
            EXPECT_GT(skipped, 1) << "nothing was made to fail";
        }
        EXPECT_EQ(traces.Remaining(), "");
        const BuiltClasses withoutFactories;
        EXPECT_EQ(ModuleLockCount(), 0);
    }
};

} // namespace

TEST(HeapBlocks, SeesAPlantedObjectAndText)
{
    const long before = HeapBlocks();
    const auto number = std::make_unique<int>();
    const Bstr text(L"text");
    // One block for the number and one for the text. This shows that the counter used below can
    // see both kinds.
    EXPECT_EQ(HeapBlocks() - before, 2);
}

TEST_P(MainRoad, SurvivesEachFailingCreation)
{
    FailEachStep<FailingCreation>();
}

TEST_P(MainRoad, SurvivesEachFailingAllocation)
{
    FailEachStep<FailingAllocation>();
}

TEST_P(MainRoad, DoesNotWearTheBuiltLibraryOrItsHost)
{
    constexpr long Rounds = 200;
    const BuiltClasses built;
    const UniqueModule library(LoadLibraryW(BuiltFile("zuvoControls.dll").c_str()));
    const Traces traces(library);
    {
        const ModalCloser closer;
        const Stage stage(GetParam().host);
        // Pumping belongs to the round, or posted messages would pile up and look like growth.
        const auto round = [travel = RoundOn(stage)] {
            travel();
            PumpMessages();
        };
        // A first round before measuring lets whatever is set up once and then kept be in place
        // already.
        round();
        const Usage usage = Usage::Now();
        // Read last before the rounds and first after them, so that blocks used by the other
        // measurement are not counted. One block lost in each round would show as 200.
        const long blocks = HeapBlocks();
        for (long count = 0; count < Rounds; ++count)
            round();

        EXPECT_EQ(HeapBlocks() - blocks, 0);
        EXPECT_EQ(Growth(usage, Usage::Now()), "");
        EXPECT_EQ(traces.HooksAndTimers(), "");
    }
    EXPECT_EQ(traces.Remaining(), "");
    // The stage and its commands are gone here, while the module is still loaded to answer.
    EXPECT_EQ(ExportOf<HRESULT WINAPI()>(library, "DllCanUnloadNow")(), S_OK);
}

INSTANTIATE_TEST_SUITE_P(, MainRoad, testing::ValuesIn(Roads), testing::PrintToStringParamName());

} // namespace zuvo::test
