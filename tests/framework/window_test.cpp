/*
 * Tests the window classes on real windows: dialogs, resizing, subclassing, timers, text
 * formatting and the leak check that other tests rely on. Form is the dialog most of them share;
 * its callbacks let a test decide what happens while it starts and when OK is pressed.
 */
#include "framework/dialog_resize.h"
#include "framework/text.h"
#include "platform/collections.h"
#include "support/leak_check.h"
#include "support/resources/test_ids.h"
#include "support/ui.h"
#include "zuvoControls/classes.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

class Form final : public Dialog
{
public:
    Form() : Dialog(ModuleInstance(), IDD_TEST_FORM) {}

    std::function<void()> onInit = [] {};
    std::function<void()> onOk = [] {};
    int finalMessages = 0;

private:
    bool OnInitDialog(LPARAM) override
    {
        onInit();
        // The size the dialog has at this moment becomes its smallest. The edit field stretches
        // sideways, while the button keeps its size and moves with the bottom right corner.
        m_resize.Start(Handle(), CDialogResize::Frame::Sizable,
                       {{IDC_TEST_FIRST, CDialogResize::SizeX}, {IDOK, CDialogResize::MoveX | CDialogResize::MoveY}});
        return true;
    }

    Reply ProcessWindowMessage(const Message& message) override
    {
        // The resizer sees each message first; an empty reply means that it left the message to
        // the dialog.
        const Reply reply = m_resize.Process(message);
        return reply ? reply : Dialog::ProcessWindowMessage(message);
    }

    Reply OnCommand(int id, UINT) override
    {
        // A copy of the callback is invoked, because the callback may delete the form and with it
        // the function being run.
        if (id == IDOK)
            std::invoke(std::function(onOk));
        return 0;
    }

    void OnFinalMessage() noexcept override { ++finalMessages; }

    CDialogResize m_resize;
};

} // namespace

TEST(Dialog, HandlersMayThrowDestroyTheWindowOrDeleteTheObject)
{
    auto form = std::make_unique<Form>();
    form->onOk = [] { throw std::bad_alloc(); };
    ClickButton(form->Create(nullptr), IDOK);

    // The handler destroys its own window, but the final message has to wait until the handler has
    // returned.
    form->onOk = [&] {
        form->Destroy();
        EXPECT_EQ(form->finalMessages, 0) << "a handler is still running";
    };
    Send(form->Handle(), WM_COMMAND, IDOK);
    EXPECT_EQ(form->finalMessages, 1);
    EXPECT_EQ(form->Handle(), nullptr);

    form->onOk = [&] { form.reset(); };
    // The handle is kept apart from the form, which no longer exists after the next line.
    HWND window = form->Create(nullptr);
    Send(window, WM_COMMAND, IDOK);
    EXPECT_FALSE(IsWindow(window));
}

TEST(Dialog, AFailedStartFailsTheCreation)
{
    Form form;
    form.onInit = [] { Throw(E_FAIL); };
    EXPECT_EQ(form.Create(nullptr), nullptr);
    EXPECT_EQ(form.DoModal(nullptr), -1);
    EXPECT_EQ(WindowTitled(L"Form"), nullptr);
}

TEST(DialogResize, ControlsFollowTheEdgesAndTheFirstSizeIsTheSmallest)
{
    Form form;
    const RECT first = ScreenRect(form.Create(nullptr));
    const RECT edit = RectInParent(form.Item(IDC_TEST_FIRST));
    const RECT button = RectInParent(form.Item(IDOK));

    PlaceWindow(form.Handle(), {first.left, first.top, first.right + 40, first.bottom + 30});
    EXPECT_EQ(RectInParent(form.Item(IDC_TEST_FIRST)).left, edit.left);
    EXPECT_EQ(RectInParent(form.Item(IDC_TEST_FIRST)).right, edit.right + 40);
    EXPECT_EQ(RectInParent(form.Item(IDOK)).left, button.left + 40);
    EXPECT_EQ(RectInParent(form.Item(IDOK)).bottom, button.bottom + 30);

    PlaceWindow(form.Handle(), {0, 0, 10, 10});
    EXPECT_EQ(Width(ScreenRect(form.Handle())), Width(first));
}

TEST(Subclass, SeesMessagesUntilEitherSideGoes)
{
    Form form;
    HWND edit = GetDlgItem(form.Create(nullptr), IDC_TEST_FIRST);
    // A reply of 0 swallows the character and Unhandled lets it through. Of 1, a and 1, the first
    // is lost and the last arrives because the subclass has gone by then, leaving a1.
    const auto refuseDigits = [](const Message& message) -> Reply {
        return message.id == WM_CHAR && message.wParam == '1' ? Reply(0) : Unhandled;
    };
    {
        Subclass subclass;
        ASSERT_TRUE(subclass.Attach(edit, refuseDigits));
        Send(edit, WM_CHAR, '1');
        Send(edit, WM_CHAR, 'a');
    }
    Send(edit, WM_CHAR, '1');
    EXPECT_EQ(WindowText(edit), L"a1");

    Subclass survivor;
    survivor.Attach(edit, refuseDigits);
    form.Destroy();
    EXPECT_EQ(survivor.Handle(), nullptr);
}

TEST(Timer, NeverTicksAfterItIsGoneOrReplaced)
{
    Form form;
    form.Create(nullptr);
    Timer replaced;
    // The timer below uses the same window and the same id, so it takes the place of this one.
    replaced.Start(form.Handle(), 1, 10, [] { ADD_FAILURE(); });

    int ticks = 0;
    auto timer = std::make_unique<Timer>();
    timer->Start(form.Handle(), 1, 10, [&] {
        // The callback destroys its own timer and goes on to use its captures, so the running
        // function must outlive the Timer.
        timer.reset();
        ++ticks;
    });
    EXPECT_TRUE(PumpUntil([&] { return ticks > 0; }));
    // Time enough for about six more ticks of 10 ms, had the timer survived.
    PumpFor(std::chrono::milliseconds(60));
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(replaced.IsRunning());
}

TEST(Text, FormatsToAnyLengthAndLeavesArgumentsAlone)
{
    const std::wstring wide(5000, L'\u4E2D');
    EXPECT_EQ(Format(L"<%s> %s %.2f", wide, L"%s", 1.5), L'<' + wide + L"> %s 1.50");
}

TEST(LeakCheck, SeesEachKindOfPlantedLeak)
{
    std::vector<ComPtr<IUnknown>> objects;
    std::vector<UniqueBrush> brushes;
    std::vector<UniqueWindow> windows;
    const auto leak = [&] {
        objects.push_back(Create<IUnknown>(CLSID_Uid));
        objects.push_back(Create<IUnknown>(CLSID_IdentifyArray));
        brushes.emplace_back(CreateSolidBrush(0));
        windows.emplace_back(CreateWindowW(WC_STATICW, L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    };
    // One run leaks two objects, a brush and a window into vectors that outlive it; the counts of
    // three cover three such runs.
    EXPECT_EQ(LeaksOf(leak), "3 library objects, 3 platform objects, 3 GDI objects, 3 windows");
    EXPECT_EQ(LeaksOf([] { Form().Create(nullptr); }), "");
}

} // namespace zuvo::test
