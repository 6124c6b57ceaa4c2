#include "display_tools/picture_file.h"

#include "platform/export.h"
#include "platform/paths.h"

namespace zuvo
{

PictureFile::PictureFile()
{
    if (!GetTempFileNameW(ZuvoOSDir::GetTempPathW().c_str(), L"", 0, m_path))
        ThrowLastError();
}

std::unique_ptr<Surface> PictureFile::Load(SIZE size) const
{
    ComPtr<IPicture> picture;
    Check(ZUVOOleLoadPicturePath(m_path, IID_IPicture, picture.PutVoid()));
    const long width = Require(picture, &IPicture::get_Width);
    const long height = Require(picture, &IPicture::get_Height);

    // `Render` counts rows from the bottom. `SelectPicture` would do too, but selects nothing under Wine.
    auto surface = std::make_unique<Surface>(size.cx, size.cy);
    SetStretchBltMode(*surface, COLORONCOLOR);
    Check(picture->Render(*surface, 0, 0, size.cx, size.cy, 0, height, width, -height, nullptr));
    return surface;
}

} // namespace zuvo
