#include "core/arrays.h"
#include "core/class_table.h"
#include "framework/text.h"
#include "host/host_control.h"
#include "places/map_places.h"
#include "platform/host_settings.h"
#include "platform/paths.h"

namespace zuvo::platform
{

STDMETHODIMP HostControl::get_IsRunning(VARIANT_BOOL* running) noexcept
{
    return AnswerWith(running, m_open);
}

STDMETHODIMP HostControl::get_DocumentFilename(BSTR* path) noexcept
{
    return AnswerWith(path, m_documentFilename);
}

STDMETHODIMP HostControl::put_DocumentFilename(const wchar_t* path) noexcept
{
    return Store(m_documentFilename, TextOf(path));
}

STDMETHODIMP HostControl::get_HyperlinkBase(BSTR* base) noexcept
{
    return AnswerWith(base, m_hyperlinkBase);
}

STDMETHODIMP HostControl::put_HyperlinkBase(const wchar_t* base) noexcept
{
    return Guard([&] {
        if (std::exchange(m_hyperlinkBase, TextOf(base)) != TextOf(base))
            Announce(HookSettingsChanged);
    });
}

STDMETHODIMP HostControl::get_Setting(const wchar_t* name, VARIANT* value) noexcept
{
    return Answer(value, [&] { return m_settings.Value(name); });
}

STDMETHODIMP HostControl::put_Setting(const wchar_t* name, VARIANT value) noexcept
{
    return Guard([&] {
        // Identify notes its sorting here, and would lose its results on hearing of that.
        if (m_settings.Set(name, value) && !EqualsNoCase(TextOf(name), L"IdentifySortFields"))
            Announce(HookSettingsChanged);
    });
}

STDMETHODIMP HostControl::get_SearchTolerancePixels(long* pixels) noexcept
{
    return Answer(pixels, [&] { return m_settings.Number(HostSetting::SearchTolerance); });
}

STDMETHODIMP HostControl::HasPermission(Permission permission, VARIANT_BOOL* granted) noexcept
{
    return AnswerWith(granted, !m_denied.contains(permission));
}

STDMETHODIMP HostControl::put_Permission(Permission permission, VARIANT_BOOL granted) noexcept
{
    return Guard([&] {
        if (granted ? m_denied.erase(permission) > 0 : m_denied.insert(permission).second)
            Announce(HookPermissionsChanged);
    });
}

STDMETHODIMP HostControl::get_CanFireAction(VARIANT_BOOL* can) noexcept
{
    return AnswerWith(can, m_kind == zuvoHook::DocumentViewer);
}

STDMETHODIMP HostControl::FireAction(HostAction action, VARIANT arguments, VARIANT_BOOL* handled) noexcept
{
    return Answer(handled, [&] {
        const ComPtr<IHostSite> site = m_kind == zuvoHook::DocumentViewer ? m_site : nullptr;
        return site && Require(site, &IHostSite::OnAction, action, arguments);
    });
}

STDMETHODIMP HostControl::LaunchPath(const wchar_t* path) noexcept
{
    return NqShellExecute(m_window.Handle(), nullptr, path, nullptr, nullptr, SW_SHOWNORMAL);
}

STDMETHODIMP HostControl::StartStatistics(VARIANT_BOOL* started) noexcept
{
    if (m_kind == zuvoHook::Application)
        m_statisticsStart = std::chrono::steady_clock::now();
    return AnswerWith(started, m_statisticsStart.has_value());
}

STDMETHODIMP HostControl::FinishStatistics(const wchar_t* text) noexcept
{
    return Guard([&] {
        const auto start = std::exchange(m_statisticsStart, std::nullopt);
        ThrowUnless(start, E_UNEXPECTED);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - *start;
        if (const ComPtr<IHostSite> site = m_site)
            site->OnStatusText(Format(L"%s (%.2f s)", std::wstring(TextOf(text)), seconds.count()).c_str());
    });
}

STDMETHODIMP HostControl::get_ContextItem(IUnknown** item) noexcept
{
    return AnswerWith(item, m_contextItem);
}

STDMETHODIMP HostControl::putref_ContextItem(IUnknown* item) noexcept
{
    return WhileOpen([&] { m_contextItem = item; });
}

ActionRequest HostControl::RequestFor(IArray* objects, IArray* layers, IStringArray* labels) const
{
    const ComPtr<IBasicMap> focusMap = FocusMap();
    return {m_presentation,    focusMap ? focusMap : As<IBasicMap>(ActiveView()),
            m_settings,        ActionItemsOf(objects, layers, labels),
            m_window.Handle(), m_site,
            m_commands};
}

STDMETHODIMP HostControl::get_Places(PlaceList list, IArray** places) noexcept
{
    return Answer(places, [&] {
        const auto map = As<IMapPlaces>(m_presentation ? m_presentation->DrawnMap() : nullptr);
        return map ? MakeArray(map->Places(list)) : Create<IArray>(CLSID_ObjectArray);
    });
}

STDMETHODIMP HostControl::CanDo(HookAction action, IArray* objects, IArray* layers, VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] { return m_open && CanDoStockAction(action, RequestFor(objects, layers, nullptr)); });
}

STDMETHODIMP HostControl::Do(HookAction action, IArray* objects, IArray* layers, IStringArray* labels) noexcept
{
    return WhileOpen([&] { return DoStockAction(action, RequestFor(objects, layers, labels)); });
}

} // namespace zuvo::platform
