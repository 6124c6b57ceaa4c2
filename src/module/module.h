#pragma once

#include "framework/module.h"

#include <string>

namespace zuvo
{

// Process attach and detach.
void StartModule() noexcept;
void StopModule() noexcept;

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** result) noexcept;

// Where every string, picture, dialog and menu comes from: the localized module, or else the library itself.
HINSTANCE ResourceInstance() noexcept;

std::wstring ResourceText(UINT id);

// Shared by the system; never freed.
HCURSOR ResourceCursor(UINT id) noexcept;

} // namespace zuvo
