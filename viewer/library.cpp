/*
 * Registers the command library and picks its commands for a toolbar. Registration loads the DLL
 * and calls one of its exported functions. The toolbar list instead starts from the classes
 * registered in a COM category, creates an object of each, keeps those that suit the map or the
 * globe and sorts them. With no class registered, the list is empty.
 */
#include "library.h"

#include "framework/handles.h"
#include "framework/module.h"
#include "framework/text.h"
#include "platform/categories.h"

#include <algorithm>

namespace zuvo::viewer
{
namespace
{

// The ends of the commands' names. Any other command follows these.
constexpr std::wstring_view ToolbarOrder[] = {L"_Identify", L"_Hyperlink", L"_Find",        L"_Measure",
                                              L"_Swipe",    L"_Flicker",   L"_FlickerRate", L"_Transparency"};

HRESULT CallLibrary(const char* entryName) noexcept
{
    return Guard([&] {
        const std::wstring program = ModulePath(ModuleInstance());
        // The backslash is kept: C:\App\zuvoViewer.exe leads to C:\App\zuvoControls.dll. A full
        // path bypasses the DLL search order.
        const std::wstring path = program.substr(0, program.rfind(L'\\') + 1) + L"zuvoControls.dll";
        const UniqueModule library(LoadLibraryW(path.c_str()));
        auto* entry = library ? reinterpret_cast<void*>(GetProcAddress(library, entryName)) : nullptr;
        if (!entry)
            ThrowLastError();
        // The result is computed before the library goes out of scope, so the DLL stays loaded
        // during the call.
        return reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(entry)();
    });
}

std::vector<CLSID> ClassesOf(REFGUID category)
{
    const auto manager = Create<ICategoryMgr>(CLSID_CategoryMgr);
    Check(manager->Open(category));
    std::vector<CLSID> classes;
    // Compared with S_OK because S_FALSE, a success code too, has to end the loop.
    for (CLSID clsid; manager->NextClass(&clsid) == S_OK;)
        classes.push_back(clsid);
    return classes;
}

// For a command whose registration names neither the map nor the globe. The items of context menus have no category,
// and Transparency serves both although it calls itself a map command.
bool SuitsToolbar(ICommand* command, bool onGlobe)
{
    const std::wstring category = Get(command, &ICommand::get_Category);
    return !Is<ICommandSubType>(command) && !category.empty() &&
           (StartsWithNoCase(category, L"Globe") == onGlobe ||
            Get(command, &ICommand::get_Name).ends_with(L"_Transparency"));
}

auto PlaceOnToolbar(const ComPtr<ICommand>& command)
{
    const std::wstring name = Get(command, &ICommand::get_Name);
    // Sorts by position in the list, then by name. A name ending in _FlickerRate does not end in
    // _Flicker, so it gets 6 and not 5. Names without a match get the end position and come last.
    return std::pair(std::ranges::find_if(ToolbarOrder, [&](std::wstring_view end) { return name.ends_with(end); }),
                     name);
}

} // namespace

HRESULT RegisterLibrary() noexcept
{
    return CallLibrary("zuvoDllRegisterServer");
}

HRESULT UnregisterLibrary() noexcept
{
    return CallLibrary("zuvoDllUnregisterServer");
}

std::vector<ComPtr<ICommand>> CreateToolbarCommands(bool onGlobe)
{
    const std::vector<CLSID> ownClasses = ClassesOf(onGlobe ? CATID_GlobeCommands : CATID_MapCommands);
    std::vector<ComPtr<ICommand>> commands;
    for (const CLSID& clsid : ClassesOf(CATID_ControlsCommands))
    {
        // A class that cannot be created gives null and is passed over.
        const auto command = TryCreate<ICommand>(clsid);
        if (command && (std::ranges::find(ownClasses, clsid) != ownClasses.end() || SuitsToolbar(command, onGlobe)))
            commands.push_back(command);
    }
    std::ranges::sort(commands, {}, PlaceOnToolbar);
    return commands;
}

} // namespace zuvo::viewer
