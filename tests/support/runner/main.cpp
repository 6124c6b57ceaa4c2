/*
 * Runs the tests, giving each fresh settings, a time limit and a check for leftover COM objects. A
 * watchdog thread and an exception handler cover what GoogleTest cannot report itself: a test that
 * hangs or crashes. Both end the whole process through Abandon, so the tests after it do not run.
 */
#include "framework/module.h"
#include "platform/layer_display_state.h"
#include "support/environment.h"
#include "support/leak_check.h"
#include "support/time_limit.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <optional>

namespace zuvo::test
{
namespace
{

// Starts at the largest value, so the watchdog stays quiet until the first test sets a limit.
// Atomic, because the watchdog reads it from its own thread.
std::atomic<ULONGLONG> g_deadline = ~0ULL;

[[noreturn]] void Abandon(const char* reason)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("\n[  FAILED  ] %s.%s %s\n", test ? test->test_suite_name() : "", test ? test->name() : "", reason);
    // TerminateProcess does not flush the C runtime's buffers, so the message would be lost
    // without this.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}

// A stray modal window would otherwise wait for ever.
DWORD WINAPI Watchdog(void*)
{
    while (GetTickCount64() < g_deadline)
        Sleep(250);
    Abandon("ran into its time limit");
}

// Wine swallows an access violation inside a window procedure, and the test would pass.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    HMODULE module = nullptr;
    // Leaves the module null for an address outside every module, such as a jump through a bad
    // pointer, and that counts as ours. The flag keeps the module's reference count as it was.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(record.ExceptionAddress), &module);

    // The system probes pointers on purpose.
    const bool ours = !module || module == ModuleInstance() || module == GetModuleHandleW(L"zuvoPlatform.dll") ||
                      module == GetModuleHandleW(L"zuvoControls.dll");
    if (ours &&
        (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION || record.ExceptionCode == EXCEPTION_INT_DIVIDE_BY_ZERO))
    {
        std::printf("\nException %08lX at %p, in the module at %p", record.ExceptionCode, record.ExceptionAddress,
                    static_cast<void*>(module));
        Abandon("crashed");
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// Every test starts with empty settings and must leave no COM object behind.
class Isolation : public testing::EmptyTestEventListener
{
    // Leaves the GDI and window counts at 0 on both sides, so they cannot show as growth.
    static Usage ComObjects() { return {.libraryObjects = ModuleLockCount(), .platformObjects = NqLiveObjectCount()}; }

    void OnTestStart(const testing::TestInfo&) override
    {
        // Starts afresh for each test, so a longer limit set by a test ends with that test.
        SetTimeLimit(std::chrono::minutes(1));
        m_hive.emplace();
        m_before = ComObjects();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // Clearing the state and handling waiting messages come before the count, so that objects
        // held or released by them are not taken for leaks.
        Create<ILayerDisplayState>(CLSID_LayerDisplayState)->Clear();
        PumpMessages();
        EXPECT_EQ(Growth(m_before, ComObjects()), "") << "COM objects outlived the test";
        m_hive.reset();
    }

    std::optional<PrivateUserHive> m_hive;
    Usage m_before;
};

} // namespace

void SetTimeLimit(std::chrono::seconds limit)
{
    g_deadline = GetTickCount64() + std::chrono::milliseconds(limit).count();
}

} // namespace zuvo::test

int main(int argc, char** argv)
{
    using namespace zuvo;
    using namespace zuvo::test;

    testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the listener. It passes end events in reverse order, so this one, added
    // after the default printer, can still fail a test before its result is printed.
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    AddVectoredExceptionHandler(TRUE, OnException);
    const UniqueFile watchdog(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));

    const ComEnvironment environment;
    return RUN_ALL_TESTS();
}
