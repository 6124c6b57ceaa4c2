#pragma once

#include "platform/hook.h"

namespace zuvo::viewer
{

inline constexpr wchar_t ProgramName[] = L"zuvoViewer";
inline constexpr wchar_t Usage[] =
    L"zuvoViewer [--host map|layout|document|application|globe] [--globe] [--extent XMIN,YMIN,XMAX,YMAX] [FILE...]\n"
    L"zuvoViewer --register | --unregister";

struct Options
{
    enum class Task
    {
        View,
        Register,
        Unregister,
    };

    Task task = Task::View;
    zuvoHook host = zuvoHook::MapControl;
    bool globe = false; // a document viewer or an application shows a globe
    std::optional<Bounds> extent;
    std::vector<std::wstring> files;
    std::wstring error; // what is wrong with the arguments, if anything
};

Options ParseOptions(std::span<wchar_t* const> arguments);

} // namespace zuvo::viewer
