/*
 * Turns the calls that a map view or a tool host makes on COM objects into lines of text, so that
 * a test can compare a whole sequence at once. Both objects here pass their calls to a shared
 * base, which writes the name and any chosen numbers to a log and then runs the test's callback.
 * The listener hooks itself up to the view and to its transform while it is being built; the tool
 * waits for its host to call it. A test triggers something, then takes the log, which empties it
 * for the next step.
 */
#pragma once

#include "framework/text.h"
#include "platform/command_base.h"
#include "platform/view_events.h"

#include <functional>

namespace zuvo::test
{

using Log = std::vector<std::string>;

inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Red = RGB(200, 0, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 200);

// Notes each call by name, and lets a test act from inside it.
class Logging
{
public:
    // Moves the log out and leaves an empty one, so each result holds just the calls since the
    // last Take.
    Log Take() { return std::exchange(m_log, {}); }

    std::function<void(const std::string&)> onCall;

protected:
    // The arguments go into the log line but not to onCall, which gets the bare name: Note("down",
    // {1, 0, 200, 210}) logs "down 1 0 200 210" and calls onCall("down"). The work runs inside
    // Guard because this is noexcept, and both the string building and the test's callback may
    // throw.
    HRESULT Note(const std::string& call, std::initializer_list<long> arguments = {}) noexcept
    {
        return Guard([&] {
            std::string line = call;
            for (const long argument : arguments)
                line += " " + std::to_string(argument);
            // Logged before the callback runs, so a callback that calls Take finds its own call
            // there.
            m_log.push_back(line);
            // An empty std::function throws when called, hence the check.
            if (onCall)
                onCall(call);
        });
    }

private:
    Log m_log;
};

// Owns its connections, as the tools do.
class ViewListener final : public ComObject<ActiveViewEventsSink, TransformEventsSink>, public Logging
{
public:
    explicit ViewListener(IUnknown* view) noexcept : m_view(view) {}

    STDMETHODIMP OnViewContentsEvent() noexcept override { return Note("contents"); }
    STDMETHODIMP OnLayerAdded(VARIANT) noexcept override { return Note("added"); }
    STDMETHODIMP OnLayerRemoved(VARIANT) noexcept override { return Note("removed"); }
    STDMETHODIMP OnFeatureSelectionEvent() noexcept override { return Note("selection"); }
    STDMETHODIMP OnViewUnitsEvent() noexcept override { return Note("view units"); }
    STDMETHODIMP OnViewRefreshedEvent(IActiveView*, long phases, VARIANT, IEnvelope*) noexcept override
    {
        return Note("refreshed", {phases});
    }
    STDMETHODIMP OnPhaseDrawn(IDisplay*, DrawPhase phase) noexcept override
    {
        // Other phases succeed without leaving a line, so the log does not depend on how many
        // phases a drawing has.
        return phase == DrawPhaseLayers ? Note("layers drawn") : S_OK;
    }
    STDMETHODIMP OnVisibleBoundsEvent(IDisplayTransform*) noexcept override { return Note("bounds"); }
    STDMETHODIMP OnUnitsEvent(IDisplayTransform*) noexcept override { return Note("units"); }

private:
    // Two sources are needed: the view for its own events, and its transform for "bounds" and
    // "units".
    void FinalConstruct() override
    {
        m_viewEvents.Connect(this, m_view);
        m_transformEvents.Connect(this, TransformOf(m_view));
    }

    // A bare pointer that holds no reference: the listener does not keep the view alive, and reads
    // this only while it connects.
    IUnknown* m_view;
    EventConnection<IActiveViewEvents> m_viewEvents;
    EventConnection<ITransformEvents> m_transformEvents;
};

// A tool whose answers a test can steer through its public flags, while its mouse, key and menu
// calls end up in the log.
class LoggingTool final : public ComObject<BaseTool, IClassID>, public Logging
{
public:
    static constexpr CLSID Class = ParseGuid("A3F7E2A2-C2ED-4D06-8863-5548B23DF452");

    LoggingTool() : ComObject(nullptr, 0, 0, 0, 0, 0, 0, L"Logging") {}

    STDMETHODIMP get_CLSID(GUID* clsid) noexcept override { return AnswerWith(clsid, Class); }
    STDMETHODIMP get_ProgID(BSTR* progId) noexcept override { return AnswerWith(progId, L"Logging"); }
    // Read afresh at each call, so a test may change the flag while the tool is in use.
    STDMETHODIMP get_Enabled(VARIANT_BOOL* answer) noexcept override { return AnswerWith(answer, enabled); }
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override
    {
        m_hook = hook;
        return S_OK;
    }
    STDMETHODIMP OnClick() noexcept override { return Note("click"); }
    STDMETHODIMP get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept override
    {
        // A system cursor loaded without a module is shared, so nobody has to destroy it.
        return AnswerWith(cursor, ToOleHandle(LoadCursorW(nullptr, IDC_CROSS)));
    }
    STDMETHODIMP OnMouseDown(long b, long s, long x, long y) noexcept override { return Note("down", {b, s, x, y}); }
    STDMETHODIMP OnMouseMove(long b, long s, long x, long y) noexcept override { return Note("move", {b, s, x, y}); }
    STDMETHODIMP OnMouseUp(long b, long s, long x, long y) noexcept override { return Note("up", {b, s, x, y}); }
    STDMETHODIMP OnDblClick() noexcept override { return Note("double"); }
    STDMETHODIMP OnKeyDown(long key, long shift) noexcept override { return Note("key down", {key, shift}); }
    STDMETHODIMP OnKeyUp(long key, long shift) noexcept override { return Note("key up", {key, shift}); }
    STDMETHODIMP Refresh(ZUVO_OLE_HANDLE) noexcept override { return Note("refresh"); }
    STDMETHODIMP OnContextMenu(long x, long y, VARIANT_BOOL* handled) noexcept override
    {
        *handled = VARIANT_TRUE;
        return Note("menu", {x, y});
    }
    // Answers no while clings is set, but logs the request either way.
    STDMETHODIMP Deactivate(VARIANT_BOOL* mayGo) noexcept override
    {
        *mayGo = ToVariantBool(!clings);
        return Note("deactivate");
    }

    bool enabled = true;
    bool clings = false;

private:
    ComPtr<IDispatch> m_hook;
};

} // namespace zuvo::test
