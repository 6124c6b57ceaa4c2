/*
 * Prints through a Windows device. `Paper` copies the device blocks that a print dialog supplies
 * and measures the sheet in inches; `Printer` opens the same device through an internal interface
 * and runs one job at a time. The order is `Attach`, `putref_Paper`, `StartPrinting`, and then
 * `FinishPrinting` or `AbortPrinting`. A device without a physical page gets no spooled job: its
 * drawing goes into an enhanced metafile whose path is the port.
 */
#include "core/class_table.h"
#include "framework/gdi.h"
#include "platform/printing.h"

#include <commdlg.h>

#include <cmath>
#include <cstring>

namespace zuvo::platform
{
namespace
{

constexpr double TenthMillimetersPerInch = 254;
constexpr double HundredthMillimetersPerInch = 2540;
constexpr wchar_t JobName[] = L"Map";

struct Device
{
    std::wstring driver;
    std::wstring name;
    std::wstring port;
    // Kept as bytes because a driver may append data of its own after the `DEVMODEW` structure.
    std::vector<BYTE> mode;

    const DEVMODEW* Mode() const noexcept { return reinterpret_cast<const DEVMODEW*>(mode.data()); }

    UniqueDC Open() const
    {
        // The mode is empty until `Attach` has succeeded.
        ThrowUnless(!mode.empty(), E_UNEXPECTED);
        UniqueDC dc(CreateDCW(driver.c_str(), name.empty() ? nullptr : name.c_str(), nullptr, Mode()));
        ThrowUnless(dc, HRESULT_FROM_WIN32(ERROR_INVALID_PRINTER_NAME));
        return dc;
    }
};

// Only printers know a physical page.
bool IsPrinter(HDC dc) noexcept
{
    return GetDeviceCaps(dc, PHYSICALWIDTH) > 0;
}

// Copies the block, so the caller keeps ownership of the memory. A block shorter than `least` is
// padded with zeros, which lets the structure at its start be read in full.
std::vector<BYTE> BytesOf(HGLOBAL memory, std::size_t least)
{
    const auto* bytes = static_cast<const BYTE*>(memory ? GlobalLock(memory) : nullptr);
    ThrowUnless(bytes, E_INVALIDARG);
    const ScopeExit unlock([&] { GlobalUnlock(memory); });
    std::vector<BYTE> copy(bytes, bytes + GlobalSize(memory));
    copy.resize(std::max(copy.size(), least));
    return copy;
}

} // namespace
} // namespace zuvo::platform

ZUVO_INTERFACE(IPaperDevice, "6E3A3D8E-2A14-4C22-8C29-EBD812FE1110");
struct IPaperDevice : IUnknown
{
    virtual const zuvo::platform::Device& ChosenDevice() const noexcept = 0;
};

namespace zuvo::platform
{
namespace
{

class Paper final : public ComObject<IPaper, IPaperDevice>
{
public:
    STDMETHODIMP Attach(HGLOBAL deviceMode, HGLOBAL deviceNames) noexcept override
    {
        return Guard([&] {
            const std::vector<BYTE> block = BytesOf(deviceNames, sizeof(DEVNAMES));
            const auto& offsets = *reinterpret_cast<const DEVNAMES*>(block.data());
            // The offsets in `DEVNAMES` count characters from the start of the block, so the text
            // has to include the header. That header is 8 bytes, or 4 characters, so a string
            // right behind it has offset 4.
            const std::wstring texts(reinterpret_cast<const wchar_t*>(block.data()), block.size() / sizeof(wchar_t));
            const auto textAt = [&](WORD offset) {
                // Without a closing null the text runs to the end of the block; an offset beyond
                // the block throws.
                return std::wstring(texts.substr(offset, texts.find(L'\0', offset) - offset));
            };
            Device device{textAt(offsets.wDriverOffset), textAt(offsets.wDeviceOffset), textAt(offsets.wOutputOffset),
                          BytesOf(deviceMode, sizeof(DEVMODEW))};
            // Measuring opens the device, so one that cannot be opened throws here and the earlier
            // device and sizes stay.
            Measure(device);
            m_device = std::move(device);
        });
    }

    STDMETHODIMP GetSize(double* width, double* height) noexcept override
    {
        const HRESULT result = AnswerWith(width, m_sheet.Width());
        return FAILED(result) ? result : AnswerWith(height, m_sheet.Height());
    }

    STDMETHODIMP get_PrintableBounds(IEnvelope** bounds) noexcept override
    {
        return Answer(bounds, [&] { return MakeEnvelope(m_printable); });
    }

    const Device& ChosenDevice() const noexcept override { return m_device; }

private:
    void Measure(const Device& device)
    {
        const UniqueDC dc = device.Open();
        if (!IsPrinter(dc))
        {
            // Without a physical page the whole sheet counts as printable. The mode gives tenths
            // of a millimetre: 2100 / 254 is about 8.27 inches.
            m_sheet = m_printable = {0, 0, device.Mode()->dmPaperWidth / TenthMillimetersPerInch,
                                     device.Mode()->dmPaperLength / TenthMillimetersPerInch};
            return;
        }
        // The factor 1.0 avoids integer division: 4960 pixels at 600 per inch are about 8.27
        // inches, not 8.
        const auto across = [&](int what) { return 1.0 * GetDeviceCaps(dc, what) / GetDeviceCaps(dc, LOGPIXELSX); };
        const auto down = [&](int what) { return 1.0 * GetDeviceCaps(dc, what) / GetDeviceCaps(dc, LOGPIXELSY); };
        m_sheet = {0, 0, across(PHYSICALWIDTH), down(PHYSICALHEIGHT)};
        // `HORZRES` and `VERTRES` cover only the printable part, which starts at the physical
        // offset from the sheet's corner.
        m_printable = {across(PHYSICALOFFSETX), down(PHYSICALOFFSETY), across(PHYSICALOFFSETX) + across(HORZRES),
                       down(PHYSICALOFFSETY) + down(VERTRES)};
    }

    Device m_device;
    Bounds m_sheet;
    Bounds m_printable;
};

class Printer final : public ComObject<IPrinter>
{
public:
    STDMETHODIMP putref_Paper(IPaper* paper) noexcept override
    {
        return Guard([&] {
            const auto attached = As<IPaperDevice>(paper);
            ThrowUnless(attached, E_INVALIDARG);
            // The device cannot be swapped during a job, because `m_page` may be the very context
            // that would be replaced.
            ThrowUnless(!m_page, E_UNEXPECTED);
            m_dc = attached->ChosenDevice().Open();
            m_port = attached->ChosenDevice().port;
        });
    }

    STDMETHODIMP get_Resolution(long* resolution) noexcept override
    {
        return m_dc ? AnswerWith(resolution, GetDeviceCaps(m_dc, LOGPIXELSX)) : E_UNEXPECTED;
    }

    STDMETHODIMP StartPrinting(IEnvelope* pixelBounds, HDC* dc) noexcept override
    {
        return Answer(dc, [&] {
            const auto bounds = BoundsOf(pixelBounds);
            ThrowUnless(bounds, E_INVALIDARG);
            ThrowUnless(m_dc && !m_page, E_UNEXPECTED);
            m_page = IsPrinter(m_dc) ? StartJob() : StartMetafile(*bounds);
            ThrowUnless(m_page);
            return m_page;
        });
    }

    STDMETHODIMP FinishPrinting() noexcept override
    {
        if (!m_page)
            return E_UNEXPECTED;
        // A page other than the device's own context is a metafile, which is finished by closing
        // it.
        if (m_page != m_dc)
            return CloseMetafile() ? S_OK : E_FAIL;
        // On failure `m_page` stays set, so the job can still be cancelled by `AbortPrinting` or
        // by releasing the printer.
        if (EndPage(m_dc) <= 0 || EndDoc(m_dc) <= 0)
            return E_FAIL;
        m_page = nullptr;
        return S_OK;
    }

    STDMETHODIMP AbortPrinting() noexcept override
    {
        if (!m_page)
            return S_FALSE;
        // `exchange` clears the page while handing its old value to `AbortDoc`. A metafile has to
        // be closed before its unfinished file can be deleted.
        if (m_page == m_dc)
            AbortDoc(std::exchange(m_page, nullptr));
        else if (CloseMetafile())
            DeleteFileW(m_port.c_str());
        return S_OK;
    }

private:
    // Releasing the printer in the middle of a job cancels the job.
    void FinalRelease() noexcept override { AbortPrinting(); }

    HDC StartJob() const noexcept
    {
        // For this port the spooler asks the user for a file.
        const wchar_t* output = m_port == L"FILE:" ? m_port.c_str() : nullptr;
        const DOCINFOW job{sizeof job, JobName, output, nullptr, 0};
        if (StartDocW(m_dc, &job) <= 0)
            return nullptr;
        // The document is already open here, so it is aborted; otherwise a job would remain that
        // `m_page` knows nothing of.
        if (StartPage(m_dc) <= 0)
        {
            AbortDoc(m_dc);
            return nullptr;
        }

        // Some printers have more dots one way than the other; callers know one resolution.
        const int across = GetDeviceCaps(m_dc, LOGPIXELSX);
        // The mode comes first, since the extents take effect only in a mode that lets them be
        // set. At 600 dots across and 1200 down, 600 units downwards become 1200 dots, an inch
        // both ways.
        SetMapMode(m_dc, MM_ANISOTROPIC);
        SetWindowExtEx(m_dc, across, across, nullptr);
        SetViewportExtEx(m_dc, across, GetDeviceCaps(m_dc, LOGPIXELSY), nullptr);
        return m_dc;
    }

    HDC StartMetafile(const Bounds& pixels) const noexcept
    {
        // The metafile's frame is in hundredths of a millimetre: 6000 pixels at 600 per inch
        // become 25400, which is 10 inches.
        const double scale = HundredthMillimetersPerInch / GetDeviceCaps(m_dc, LOGPIXELSX);
        const RECT frame{0, 0, std::lround(pixels.Width() * scale), std::lround(pixels.Height() * scale)};
        return CreateEnhMetaFileW(m_dc, m_port.c_str(), &frame, nullptr);
    }

    // Deleting the handle frees the memory but leaves the file on disk. If closing fails, the null
    // handle makes the result false.
    bool CloseMetafile() noexcept { return DeleteEnhMetaFile(CloseEnhMetaFile(std::exchange(m_page, nullptr))); }

    UniqueDC m_dc;
    std::wstring m_port;
    HDC m_page = nullptr; // during a job: the device's own context, or a metafile's
};

const PlatformClass paperClass(CLSID_Paper, CreateInstanceOf<Paper>);
const PlatformClass printerClass(CLSID_Printer, CreateInstanceOf<Printer>);

} // namespace
} // namespace zuvo::platform
