// The shell's pictures of file types. They go by a name's extension; the file need not exist.
#pragma once

#include "framework/handles.h"

#include <string>

namespace zuvo
{

// The system's own list, never destroyed; null without a fixed drive.
HIMAGELIST GetSystemImageList(UINT flags) noexcept;
int GetFileTypeIndex(const std::wstring& name) noexcept;

// For a menu item; null on failure.
UniqueBitmap GetFileTypeBitmap(const std::wstring& name, HIMAGELIST images);

} // namespace zuvo
