/*
 * Turns the command-line arguments into an Options value, reading them from left to right over the
 * defaults. The first error ends the loop, so a caller has to look at error before using the rest.
 * Arguments that don't start with two dashes are kept as files, in the order given.
 */
#include "options.h"

#include <cmath>
#include <cwchar>

namespace zuvo::viewer
{
namespace
{

constexpr std::pair<std::wstring_view, zuvoHook> Hosts[] = {
    {L"map", zuvoHook::MapControl},          {L"layout", zuvoHook::PageLayoutControl},
    {L"document", zuvoHook::DocumentViewer}, {L"application", zuvoHook::Application},
    {L"globe", zuvoHook::GlobeControl},
};

zuvoHook HostNamed(std::wstring_view name) noexcept
{
    for (const auto& [hostName, kind] : Hosts)
    {
        if (hostName == name)
            return kind;
    }
    return zuvoHook::None;
}

std::optional<Bounds> ParseExtent(const wchar_t* text) noexcept
{
    Bounds bounds;
    for (double* value : {&bounds.xMin, &bounds.yMin, &bounds.xMax, &bounds.yMax})
    {
        wchar_t* end = nullptr;
        *value = std::wcstod(text, &end);
        // Each number needs a comma after it, the fourth the end of the text, so "0,0,10,5x" is
        // refused. wcstod also accepts inf and nan, which isfinite keeps out.
        if (end == text || !std::isfinite(*value) || *end != (value == &bounds.yMax ? L'\0' : L','))
            return std::nullopt;
        text = end + 1;
    }
    return bounds.Width() > 0 && bounds.Height() > 0 ? std::optional(bounds) : std::nullopt;
}

} // namespace

Options ParseOptions(std::span<wchar_t* const> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i)
    {
        const std::wstring argument = arguments[i];
        // Moves i onto the value, so that the loop doesn't read it again as an argument, and stays
        // inside the span when the value is missing.
        const auto takeValue = [&]() -> const wchar_t* { return ++i < arguments.size() ? arguments[i] : L""; };
        if (argument == L"--register")
            options.task = Options::Task::Register;
        else if (argument == L"--unregister")
            options.task = Options::Task::Unregister;
        else if (argument == L"--globe")
            options.globe = true;
        else if (argument == L"--host")
        {
            options.host = HostNamed(takeValue());
            if (options.host == zuvoHook::None)
                options.error = L"--host needs one of the kinds below.";
        }
        else if (argument == L"--extent")
        {
            options.extent = ParseExtent(takeValue());
            if (!options.extent)
                options.error = L"--extent needs four numbers, each minimum below its maximum.";
        }
        else if (argument.starts_with(L"--"))
            options.error = L"There is no option " + argument + L".";
        else
            options.files.push_back(argument);
    }
    // Checked after the loop because --globe may stand before or after --host. Alone it is
    // refused, since the default host is the map control.
    if (options.globe && options.host != zuvoHook::DocumentViewer && options.host != zuvoHook::Application)
        options.error = L"--globe goes with --host document or --host application.";
    return options;
}

} // namespace zuvo::viewer
