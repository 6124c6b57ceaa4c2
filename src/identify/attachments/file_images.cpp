#include "identify/attachments/file_images.h"

#include "framework/scope.h"

#include <gdiplus.h>
#include <shellapi.h>

#include <memory>

namespace zuvo
{
namespace
{

class GdiplusSession : NonCopyable
{
public:
    GdiplusSession() noexcept
    {
        const Gdiplus::GdiplusStartupInput input;
        m_status = Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    }

    ~GdiplusSession()
    {
        if (IsStarted())
            Gdiplus::GdiplusShutdown(m_token);
    }

    bool IsStarted() const noexcept { return m_status == Gdiplus::Ok; }

private:
    ULONG_PTR m_token = 0;
    Gdiplus::Status m_status;
};

UniqueBitmap MakeThumbnailBitmap(HICON icon)
{
    const GdiplusSession session;
    if (!icon || !session.IsStarted())
        return {};
    Gdiplus::Bitmap whole(icon);
    const SIZE size{GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK)};
    const std::unique_ptr<Gdiplus::Image> thumbnail(whole.GetThumbnailImage(size.cx, size.cy, nullptr, nullptr));
    if (!thumbnail)
        return {};

    Gdiplus::Color background;
    background.SetFromCOLORREF(GetSysColor(COLOR_MENU));
    Gdiplus::Bitmap opaque(size.cx, size.cy, PixelFormat24bppRGB);
    {
        Gdiplus::Graphics graphics(&opaque);
        graphics.Clear(background);
        if (graphics.DrawImage(thumbnail.get(), Gdiplus::Rect(0, 0, size.cx, size.cy)) != Gdiplus::Ok)
            return {};
    }
    UniqueBitmap bitmap;
    opaque.GetHBITMAP(background, bitmap.Put());
    return bitmap;
}

} // namespace

HIMAGELIST GetSystemImageList(UINT flags) noexcept
{
    for (wchar_t root[] = L"C:\\"; root[0] <= L'Z'; ++root[0])
    {
        SHFILEINFOW info{};
        if (GetDriveTypeW(root) == DRIVE_FIXED)
            return reinterpret_cast<HIMAGELIST>(
                SHGetFileInfoW(root, 0, &info, sizeof info, SHGFI_SYSICONINDEX | flags));
    }
    return nullptr;
}

int GetFileTypeIndex(const std::wstring& name) noexcept
{
    // The shell takes no more than a path's length, and it is the end that counts.
    const std::size_t start = name.size() < MAX_PATH ? 0 : name.size() - MAX_PATH / 2;
    SHFILEINFOW info{};
    SHGetFileInfoW(name.c_str() + start, FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                   SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES | SHGFI_OPENICON);
    return info.iIcon;
}

UniqueBitmap GetFileTypeBitmap(const std::wstring& name, HIMAGELIST images)
{
    return MakeThumbnailBitmap(UniqueIcon(ImageList_GetIcon(images, GetFileTypeIndex(name), ILD_TRANSPARENT)));
}

} // namespace zuvo
