#pragma once

#include "framework/gdi.h"

#include <memory>
#include <string>

namespace zuvo
{

// A temporary file through which a view hands over a picture of itself. It is deleted with this object.
class PictureFile : NonCopyable
{
public:
    PictureFile();
    ~PictureFile() { DeleteFileW(m_path); }

    const wchar_t* Path() const noexcept { return m_path; }

    // The file's picture, in that size.
    std::unique_ptr<Surface> Load(SIZE size) const;

private:
    wchar_t m_path[MAX_PATH];
};

} // namespace zuvo
