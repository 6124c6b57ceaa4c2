#include "framework/error.h"

#include <new>

namespace zuvo
{

void Throw(HRESULT code)
{
    throw HResultError(code);
}

void ThrowLastError()
{
    const DWORD error = GetLastError();
    Throw(error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error));
}

HRESULT ResultOfCurrentException() noexcept
{
    try
    {
        throw;
    }
    catch (const HResultError& error)
    {
        return error.Code();
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (const std::length_error&)
    {
        return E_OUTOFMEMORY;
    }
    catch (...)
    {
        return E_UNEXPECTED;
    }
}

} // namespace zuvo
