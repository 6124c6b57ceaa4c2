#include "support/imports.h"

#include <cstring>

namespace zuvo::test
{
namespace
{

void** SlotOf(HMODULE module, const char* name)
{
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library)
    {
        auto** slot = reinterpret_cast<void**>(base + library->FirstThunk);
        for (auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk); entry->u1.Ordinal;
             ++entry, ++slot)
        {
            if (!IMAGE_SNAP_BY_ORDINAL(entry->u1.Ordinal) &&
                std::strcmp(reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + entry->u1.AddressOfData)->Name, name) == 0)
                return slot;
        }
    }
    Throw(HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND));
}

} // namespace

ReplacedImport::ReplacedImport(HMODULE module, const char* name, void* replacement)
    : m_slot(SlotOf(module, name)), m_original(Exchange(replacement))
{
}

void* ReplacedImport::Exchange(void* function) noexcept
{
    DWORD protection = 0;
    VirtualProtect(m_slot, sizeof function, PAGE_READWRITE, &protection);
    return std::exchange(*m_slot, function);
}

} // namespace zuvo::test
