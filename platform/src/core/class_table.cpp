/*
 * Keeps the platform's classes in a linked list that builds itself during static initialisation,
 * and creates objects from it. `NqCreateInstance` looks there first and turns to COM only for
 * unknown classes.
 */
#include "core/class_table.h"

namespace zuvo::platform
{
namespace
{

// Set at compile time, so it is valid before any row in any source file registers, whatever their
// order.
constinit const PlatformClass* g_firstClass = nullptr;

} // namespace

// Puts the new row at the front. Rows are never unlinked, so each must live as long as the table
// is used.
PlatformClass::PlatformClass(REFCLSID clsid, InstanceCreator creator, const GUID* category) noexcept
    : m_clsid(clsid), m_creator(creator), m_category(category), m_next(std::exchange(g_firstClass, this))
{
}

InstanceCreator PlatformClass::CreatorOf(REFCLSID clsid) noexcept
{
    for (const PlatformClass* row = g_firstClass; row; row = row->m_next)
    {
        // Comparing the first field alone rules out most rows cheaply.
        if (row->m_clsid.Data1 == clsid.Data1 && row->m_clsid == clsid)
            return row->m_creator;
    }
    return nullptr;
}

std::vector<CLSID> PlatformClass::ClassesOf(REFGUID category)
{
    std::vector<CLSID> classes;
    for (const PlatformClass* row = g_firstClass; row; row = row->m_next)
    {
        if (row->m_category && *row->m_category == category)
            classes.push_back(row->m_clsid);
    }
    return classes;
}

} // namespace zuvo::platform

using namespace zuvo;

HRESULT NqCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** result) noexcept
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (const InstanceCreator create = platform::PlatformClass::CreatorOf(clsid))
        return create(outer, iid, result);
    // An in-process request has none of the server bits and goes straight to COM, as does
    // aggregation.
    if (outer || !(context & (CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)))
        return CoCreateInstance(clsid, outer, context, iid, result);

    return Guard([&] {
        ComPtr<IUnknown> object;
        Check(CoCreateInstance(clsid, nullptr, context, IID_IUnknown, object.PutVoid()));
        // An object from a server process is put into its running state before it is asked for the
        // wanted interface.
        Check(OleRun(object));
        return object->QueryInterface(iid, result);
    });
}

long NqLiveObjectCount() noexcept
{
    return ModuleLockCount();
}
