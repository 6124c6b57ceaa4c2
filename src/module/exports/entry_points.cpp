#include "module/module.h"
#include "module/registration.h"

using namespace zuvo;

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        DisableThreadLibraryCalls(module);
        StartModule();
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        StopModule();
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** result)
{
    return GetClassObject(clsid, iid, result);
}

STDAPI DllCanUnloadNow()
{
    return ModuleLockCount() == 0 ? S_OK : S_FALSE;
}

// The standard entries succeed without doing anything; an installer calls the two below.
STDAPI DllRegisterServer()
{
    return S_OK;
}

STDAPI DllUnregisterServer()
{
    return S_OK;
}

STDAPI zuvoDllRegisterServer()
{
    return RegisterServer();
}

STDAPI zuvoDllUnregisterServer()
{
    return UnregisterServer();
}
