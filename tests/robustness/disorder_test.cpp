// A host that calls its commands in any order. ZUVO_SEED chooses another run, and ZUVO_TRACE prints each call.
#include "module/object_map.h"
#include "platform/categories.h"
#include "platform/effects.h"
#include "robustness/stage.h"
#include "robustness/traces.h"
#include "support/environment.h"
#include "support/time_limit.h"
#include "zuvoControls/classes.h"

#include <gtest/gtest.h>

#include <random>

namespace zuvo::test
{
namespace
{

constexpr int Calls = 10000;

// Plays a host with no manners. It holds one stage and one command of each listed class, and each
// Step draws a weighted call. All choices come from m_random, so a seed repeats the same draws as
// long as windows and messages behave alike.
class Disorder
{
public:
    Disorder(const HostKind& kind, unsigned seed) : m_random(seed), m_stage(std::make_unique<Stage>(kind))
    {
        // Also the commands of the other kind of view: a host may offer them all.
        for (const ClassEntry& entry : ObjectMap())
        {
            if (std::ranges::count(entry.categories, CATID_ControlsCommands) > 0)
                m_commands.push_back({&entry, NewCommand(entry.clsid)});
        }
    }

    void Step()
    {
        // The weights add up to 100, so each ticket from 0 to 99 finds a call. A ticket of 42
        // becomes 8 after mouse, 2 after key and -12 at query, which is then made. A new entry
        // must take its weight from the others.
        static const struct
        {
            const char* name;
            int weight;
            void (Disorder::*call)();
        } calls[] = {
            {"mouse", 34, &Disorder::Mouse},
            {"key", 6, &Disorder::Key},
            {"query", 14, &Disorder::Query},
            {"click", 7, &Disorder::Click},
            {"use window", 14, &Disorder::UseWindow},
            {"pump", 12, &Disorder::Pump},
            {"other tool call", 4, &Disorder::OtherToolCall},
            {"change host", 6, &Disorder::ChangeHost},
            {"remake command", 3, &Disorder::Remake},
        };
        int ticket = Below(100);
        for (const auto& call : calls)
        {
            if ((ticket -= call.weight) < 0)
            {
                Trace(call.name);
                return (this->*call.call)();
            }
        }
    }

    // Must run while the stage still stands. The host lets go of its tool first, then the commands
    // go, then the windows they left, and the last pump handles what all this has posted.
    void ReleaseCommands()
    {
        Host().ChooseTool(nullptr);
        m_commands.clear();
        CloseFindWindows();
        PumpMessages();
    }

private:
    struct Command
    {
        const ClassEntry* entry;
        ComPtr<ICommand> object;
    };

    // Not the library's distributions, whose numbers differ from one implementation to the next.
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    // The range must not be empty, for the remainder by zero is undefined; callers check first.
    // The result refers into the range.
    template <class Range> auto& OneOf(Range&& range) { return *(std::begin(range) + Below(std::size(range))); }
    // A braced list cannot bind to the template above. It returns a copy because the list's
    // elements do not outlive the call.
    template <class T> T OneOf(std::initializer_list<T> values) { return *(values.begin() + Below(values.size())); }
    // Looked up anew each time, since ReplaceHost puts another stage in place.
    TestHost& Host() { return m_stage->host; }

    template <class Text> static void Trace(const Text& text)
    {
        // The environment is read once for each type of text, at its first use. Each printed line
        // is flushed, so the last call before a crash can be seen.
        static const bool wanted = std::getenv("ZUVO_TRACE");
        if (wanted)
            std::cout << testing::PrintToString(text) << std::endl;
    }

    ComPtr<ICommand> NewCommand(REFCLSID clsid)
    {
        auto command = Create<ICommand>(clsid);
        // One command in twenty gets no hook and is used all the same.
        if (Below(20) > 0)
            command->OnCreate(Host().Hook());
        return command;
    }

    // Mostly the same for a while, so that gestures come about.
    ComPtr<ICommand> SomeCommand()
    {
        // A new command is drawn about once in twelve calls, and in between the favourite stays.
        if (Below(12) == 0)
            m_favourite = Below(m_commands.size());
        Trace(m_commands[m_favourite].entry->name);
        return m_commands[m_favourite].object;
    }

    ComPtr<ITool> SomeTool()
    {
        // Draws until the favourite is a tool, and leaves it there for the next calls. It would
        // not end if no class in the map were a tool.
        for (;; m_favourite = Below(m_commands.size()))
        {
            if (auto tool = As<ITool>(SomeCommand()))
                return tool;
        }
    }

    POINT SomePixel()
    {
        // One pixel in ten lies anywhere from -2000 to 1999, mostly outside the view. A third of
        // the others fall on one fixed spot, so that presses, releases and double clicks can meet
        // there.
        if (Below(10) == 0)
            return {Below(4000) - 2000, Below(4000) - 2000};
        return Below(3) == 0 ? POINT{200, 200} : POINT{Below(400), Below(400)};
    }

    void Mouse()
    {
        // Moves are listed twice and so make up half the calls. Button and keys are drawn apart
        // from the method, so a release without a press, or a move with an unexpected button,
        // comes about too.
        const auto method = OneOf({&ITool::OnMouseDown, &ITool::OnMouseMove, &ITool::OnMouseMove, &ITool::OnMouseUp});
        const long button = OneOf({LeftButton, LeftButton, LeftButton, NoButton, RightButton});
        const long keys = OneOf({NoShiftKey, NoShiftKey, NoShiftKey, ShiftHeld, ControlHeld});
        const POINT at = SomePixel();
        (SomeTool().Get()->*method)(button, keys, at.x, at.y);
    }

    void Key()
    {
        const auto method = OneOf({&ITool::OnKeyDown, &ITool::OnKeyUp});
        // The type is spelled out because the list mixes int and char constants.
        const long key = OneOf<long>({VK_ESCAPE, VK_RETURN, VK_SHIFT, VK_SPACE, 'S', 'H'});
        (SomeTool().Get()->*method)(key, Below(2));
    }

    void OtherToolCall()
    {
        const auto tool = SomeTool();
        switch (Below(5))
        {
        case 0:
            Get(tool, &ITool::Deactivate);
            break;
        case 1:
            Get(tool, &ITool::OnContextMenu, 5, 5);
            break;
        case 2:
            // The temporary device context lives until the end of this statement, and so
            // throughout Refresh.
            tool->Refresh(ToOleHandle(static_cast<HDC>(ClientDC(Host().ViewWindow()))));
            break;
        // Takes both 3 and 4, so a double click is twice as likely as each of the other calls.
        default:
            tool->OnDblClick();
        }
    }

    void Query()
    {
        const auto command = SomeCommand();
        // Goes up to 15 whatever the command's own count is, so subtypes out of range are tried as
        // well.
        if (const auto items = As<ICommandSubType>(command))
            items->SetSubType(Below(16));
        Get(command, &ICommand::get_Enabled);
        Get(command, &ICommand::get_Checked);
        Get(command, &ICommand::get_Tooltip);
        // For a command that is no tool, As yields null, and Get is handed that.
        Get(As<ITool>(command), &ITool::get_Cursor);
        Get(As<IToolControl>(command), &IToolControl::get_hWnd);
    }

    void Click()
    {
        const auto command = SomeCommand();
        // A tool is made current in half the cases and clicked directly in the others, though a
        // host would normally do only the first.
        if (Is<ITool>(command) && Below(2) == 0)
            As<IHookHelper>(Host().Control())->putref_CurrentTool(command);
        else
            command->OnClick();
    }

    // Whatever a user can do to the library's windows, short of the buttons that ask for a file or a printer.
    void UseWindow()
    {
        auto windows = AllWindows();
        // Keeps what a user could reach, and leaves out the host's own frame with everything
        // inside it.
        std::erase_if(windows, [&](HWND window) {
            return !IsWindowVisible(window) || !IsWindowEnabled(window) ||
                   GetAncestor(window, GA_ROOT) == Host().FrameWindow();
        });
        if (windows.empty())
            return;
        HWND window = OneOf(windows);
        wchar_t name[64] = {};
        GetClassNameW(window, name, std::size(name));
        const std::wstring kind = name;
        Trace(kind + L' ' + WindowText(window).substr(0, 30));

        // A top-level window is asked to close one time in three, by a posted message that waits
        // for a later pump, and is activated otherwise. The comparison with nullptr only gives
        // both branches a type they can share. Among the texts, %s would show a search text being
        // used as a format.
        if (window == GetAncestor(window, GA_ROOT))
            Below(3) == 0 ? PostMessageW(window, WM_CLOSE, 0, 0) : SetActiveWindow(window) != nullptr;
        else if (kind == WC_BUTTONW)
            Send(window, BM_CLICK);
        else if (kind == WC_EDITW && !(GetWindowStyle(window) & ES_READONLY))
            SetWindowTextW(window, OneOf({L"mill", L"", L"%s"}));
        else if (kind == TOOLBARCLASSNAMEW)
            PushSomeButton(window);
        else if (kind == WC_TREEVIEWW || kind == WC_LISTVIEWW || kind == WC_TABCONTROLW || kind == WC_COMBOBOXW)
            WorkList(window);
    }

    void PushSomeButton(HWND toolbar)
    {
        // Zeroed because the index may lie past the last button. The toolbar then fills in
        // nothing, the state stays without the enabled flag, and no command is sent.
        TBBUTTON button{};
        Send(toolbar, TB_GETBUTTON, Below(12), &button);
        if (button.fsState & TBSTATE_ENABLED)
            Send(GetParent(toolbar), WM_COMMAND, button.idCommand, toolbar);
    }

    void WorkList(HWND list)
    {
        // The point -1, -1 is how Windows marks a context menu asked for by keyboard.
        if (Below(5) == 0)
            Send(list, WM_CONTEXTMENU, list, MAKELPARAM(-1, -1));
        else
            Send(list, WM_KEYDOWN, OneOf({VK_DOWN, VK_DOWN, VK_UP, VK_RIGHT, VK_LEFT, VK_DELETE, VK_INSERT}), 1);
    }

    // Bounded, for a flicker always has a timer message due.
    void Pump()
    {
        MSG message;
        // The bound is tested before PeekMessageW, so no message is taken off the queue and then
        // dropped.
        for (int left = 20; left > 0 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); --left)
        {
            // A quit message would end a real host's own loop.
            EXPECT_NE(message.message, WM_QUIT);
            DispatchMessageW(&message);
        }
    }

    void ChangeHost()
    {
        const auto map = Get(Host().Actions(), &CHookActions::get_BasicMap);
        const auto layers = LayersOf(map);
        // Null once all layers have been removed, which case 0 can bring about; the cases below
        // must allow for it.
        const ComPtr<ILayer> layer = layers.empty() ? nullptr : OneOf(layers);
        const int change = Below(11);
        Trace(change);
        switch (change)
        {
        case 0:
            if (layer)
                map->RemoveLayer(layer);
            break;
        case 1:
            if (layer)
                layer->put_Visible(ToVariantBool(Below(3) > 0));
            break;
        case 2:
            // The choice lives in the shared display state, so a layer can stay chosen after it
            // has left the map.
            m_stage->ChooseLayer(Below(6) == 0 ? nullptr : layer);
            break;
        case 3:
            if (const auto maps = ElementsOf<IMap>(Get(As<IHookHelper>(Host().Control()), &IHookHelper::get_Maps));
                !maps.empty())
                Host().Control()->putref_FocusMap(OneOf(maps));
            break;
        case 4:
            ReplaceDocument();
            break;
        case 5:
            Host().Actions().DoAction(Get(layer, &ILayer::get_Extent), HookAction::ZoomTo);
            break;
        case 6:
            Host().Control()->put_Permission(OneOf({Permission::Identify, Permission::Hyperlink, Permission::Measure}),
                                             ToVariantBool(Below(4) > 0));
            break;
        case 7:
            if (const auto dynamic = As<IDynamicMap>(map))
                dynamic->put_IsDynamic(ToVariantBool(Below(2)));
            break;
        case 8:
            // The answer is drawn once, when the handler is set, and holds for all offers until
            // this case comes up again.
            Host().Record().handlesAction = [handles = Below(3) == 0](const OfferedAction&) { return handles; };
            break;
        case 9:
            // A second OnCreate on a command already in use, one time in five with no hook at all.
            SomeCommand()->OnCreate(Below(5) == 0 ? nullptr : Host().Hook());
            break;
        default:
            // A step gets here with a chance of 0.06 / 11 / 4, which makes about 14 new hosts in
            // 10000 steps.
            if (Below(4) == 0)
                ReplaceHost();
        }
    }

    void ReplaceDocument()
    {
        const bool globe = m_stage->kind.globe;
        const auto maps = Create<IArray>(CLSID_ObjectArray);
        for (int count = 0; count < 2; ++count)
            maps->Add(MakeMap(Stage::NewLayers(globe), globe ? Epsg::Wgs84 : TownSystem));
        Host().Control()->SetMaps(maps);
    }

    // The commands outlive their host's window for a few calls, and most then get a new hook.
    void ReplaceHost()
    {
        // Closes the window but keeps the stage, so Host() still works during the ten calls. Their
        // list leaves out the calls that use the host's windows or change its maps.
        Host().Close();
        for (int call = 0; call < 10; ++call)
            (this->*OneOf({&Disorder::Mouse, &Disorder::Query, &Disorder::Click, &Disorder::Pump}))();
        // Copied first, for the kind is stored in the stage that is about to go. The reset then
        // makes sure that the old stage is gone before the new one is built.
        const HostKind kind = m_stage->kind;
        m_stage.reset();
        m_stage = std::make_unique<Stage>(kind);
        for (const Command& command : m_commands)
        {
            // One command in eight keeps the hook of the host that is gone.
            if (Below(8) > 0)
                command.object->OnCreate(Host().Hook());
        }
    }

    void Remake()
    {
        Command& command = OneOf(m_commands);
        Trace(command.entry->name);
        // The new object is created before the assignment releases the old one, so the two overlap
        // for a moment.
        command.object = NewCommand(command.entry->clsid);
    }

    // The order of these members matters. The constructor draws numbers and asks the stage for a
    // hook while filling m_commands, and on destruction the commands go before the stage.
    std::mt19937 m_random;
    std::unique_ptr<Stage> m_stage;
    std::vector<Command> m_commands;
    int m_favourite = 0;
};

using DisorderlyHost = testing::TestWithParam<HostKind>;

} // namespace

TEST_P(DisorderlyHost, CannotBreakItsCommandsOrMakeThemLeaveAnythingBehind)
{
    SetTimeLimit(std::chrono::minutes(10));
    const char* chosen = std::getenv("ZUVO_SEED");
    // Without the variable the seed is 1, so ordinary runs repeat each other; text that is no
    // number gives 0.
    const unsigned seed = chosen ? std::strtoul(chosen, nullptr, 10) : 1;

    // Printed first, for a crash would leave no chance to.
    std::cout << "ZUVO_SEED=" << seed << std::endl;
    // Taken before the stage exists and kept outside its scope, so that it can compare the time
    // before with the time after.
    const Traces traces(ModuleInstance());
    {
        const ModalCloser closer;
        Disorder disorder(GetParam(), seed);
        for (int call = 0; call < Calls; ++call)
            disorder.Step();
        disorder.ReleaseCommands();
        // Asked while the host's window still exists, since destroying a window also removes its
        // timers and would hide one left behind.
        EXPECT_EQ(traces.HooksAndTimers(), "");
    }
    PumpMessages();
    EXPECT_EQ(traces.Remaining(), "");
    // Needs a name: an unnamed temporary would be gone before the count is read.
    const BuiltClasses withoutFactories;
    EXPECT_EQ(ModuleLockCount(), 0);
}

// Six hosts with 10000 steps each. The printed name of a host becomes part of its test's name, so
// the names must differ.
INSTANTIATE_TEST_SUITE_P(, DisorderlyHost,
                         testing::Values(MapHost, HostKind{"Layout", zuvoHook::PageLayoutControl},
                                         HostKind{"Document", zuvoHook::DocumentViewer},
                                         HostKind{"Application", zuvoHook::Application}, GlobeHost,
                                         HostKind{"DocumentWithGlobe", zuvoHook::DocumentViewer, true}),
                         testing::PrintToStringParamName());

} // namespace zuvo::test
