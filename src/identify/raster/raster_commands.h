// The raster viewer's own toolbar commands.
#pragma once

#include "framework/com_object.h"
#include "platform/display_controls.h"

namespace zuvo
{

// Works on the display to which its toolbar is bound, and is disabled until there is one. Its only text is its tooltip.
class CCommand : public ComObject<ICommand>
{
public:
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override { return AnswerWith(enabled, m_view != nullptr); }
    STDMETHODIMP get_Checked(VARIANT_BOOL* checked) noexcept override { return NotOffered(checked); }
    STDMETHODIMP get_Name(BSTR* name) noexcept override { return NotOffered(name); }
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override { return NotOffered(caption); }
    STDMETHODIMP get_Tooltip(BSTR* tooltip) noexcept override { return AnswerWith(tooltip, m_caption); }
    STDMETHODIMP get_Message(BSTR* message) noexcept override { return NotOffered(message); }
    STDMETHODIMP get_HelpFile(BSTR* path) noexcept override { return NotOffered(path); }
    STDMETHODIMP get_HelpContextID(long* id) noexcept override { return NotOffered(id); }
    STDMETHODIMP get_Bitmap(ZUVO_OLE_HANDLE* bitmap) noexcept override
    {
        return AnswerWith(bitmap, ToOleHandle(m_bitmap));
    }
    STDMETHODIMP get_Category(BSTR* category) noexcept override { return NotOffered(category); }
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;

protected:
    CCommand(UINT captionId, UINT imageId);

    virtual HRESULT Run(IDisplayControl* display, IActiveView* view) = 0;

private:
    template <class T> static HRESULT NotOffered(T* out) noexcept
    {
        if (out)
            *out = T{};
        return E_NOTIMPL;
    }

    ComPtr<IDisplayControl> m_display;
    ComPtr<IActiveView> m_view;
    std::wstring m_caption;
    UniqueBitmap m_bitmap;
};

class CActualSizeCommand final : public CCommand
{
public:
    CActualSizeCommand();

private:
    HRESULT Run(IDisplayControl* display, IActiveView* view) override;
};

class CCopyToCommand final : public CCommand
{
public:
    CCopyToCommand();

private:
    HRESULT Run(IDisplayControl* display, IActiveView* view) override;
};

class CPrintCommand final : public CCommand
{
public:
    CPrintCommand();

private:
    HRESULT Run(IDisplayControl* display, IActiveView* view) override;
};

// What Print does once the user has chosen a device. Throws on failure, and then leaves no job behind.
void PrintView(IActiveView* view, HGLOBAL deviceMode, HGLOBAL deviceNames);

} // namespace zuvo
