/*
 * Keeps a grid of opaque colours in memory and answers for its size, its cells and the rectangle
 * it covers. The grid comes from a decoded image file or from an array that the caller supplies,
 * and a successful fill replaces cells and size together. The extent is kept apart from both:
 * until one is set it is derived from the size, and one that was set stays through later fills.
 */
#include "core/class_table.h"
#include "core/images.h"
#include "data/files.h"
#include "platform/layers.h"

namespace zuvo::platform
{
namespace
{

// Cells are opaque, so what a picture lets through is white.
COLORREF OverWhite(std::uint32_t premultiplied) noexcept
{
    // Adds the white that shows through a premultiplied colour, 255 less alpha. Half-covered red
    // 0x80800000 gives 128 + 255 - 128 = 255 for red and 0 + 255 - 128 = 127 for green and blue.
    const auto channel = [&](int shift) {
        return (premultiplied >> shift & MAXBYTE) + MAXBYTE - (premultiplied >> 24);
    };
    return RGB(channel(16), channel(8), channel(0));
}

class Raster final : public ComObject<IRaster>
{
public:
    STDMETHODIMP Load(const wchar_t* path) noexcept override
    {
        return Guard([&] {
            ThrowUnless(path, E_INVALIDARG);
            const std::string file = ReadWholeFile(path);
            const Image image = DecodeImage({reinterpret_cast<const BYTE*>(file.data()), file.size()});
            std::vector<COLORREF> cells;
            cells.reserve(image.pixels.size());
            for (const std::uint32_t pixel : image.pixels)
                cells.push_back(OverWhite(pixel));
            // Reading, decoding and conversion come first, so if one of them throws, the former
            // picture stays whole.
            m_cells = std::move(cells);
            m_size = image.size;
        });
    }

    STDMETHODIMP SetCells(SIZE size, const COLORREF* cells) noexcept override
    {
        return Guard([&] {
            // The division keeps the product below within a long: at a width of 65536 the greatest
            // height is 32767. The width is tested first, so it is never zero here.
            ThrowUnless(cells && size.cx > 0 && size.cy > 0 && size.cy <= MAXLONG / size.cx, E_INVALIDARG);
            m_cells = std::vector(cells, cells + size.cx * size.cy);
            m_size = size;
        });
    }

    STDMETHODIMP get_Size(SIZE* size) noexcept override { return AnswerWith(size, m_size); }

    STDMETHODIMP get_Cell(long column, long row, COLORREF* color) noexcept override
    {
        return Answer(color, [&] {
            ThrowUnless(column >= 0 && column < m_size.cx && row >= 0 && row < m_size.cy, E_INVALIDARG);
            // Cells lie row after row: with a width of 4, column 1 of row 2 is cell 9.
            return m_cells[row * m_size.cx + column];
        });
    }

    STDMETHODIMP get_Extent(IEnvelope** extent) noexcept override
    {
        return Answer(extent, [&] {
            // Until an extent is set, a cell is one unit wide and high, so 4 by 3 cells cover 0,0
            // to 4,3.
            return m_extent ? CopyOf(m_extent.Get())
                            : MakeEnvelope({0, 0, static_cast<double>(m_size.cx), static_cast<double>(m_size.cy)});
        });
    }

    STDMETHODIMP putref_Extent(IEnvelope* extent) noexcept override
    {
        return Guard([&] {
            const auto bounds = BoundsOf(extent);
            ThrowUnless(bounds && bounds->Width() > 0 && bounds->Height() > 0, E_INVALIDARG);
            m_extent = CopyOf(extent);
        });
    }

private:
    SIZE m_size{};
    std::vector<COLORREF> m_cells;
    ComPtr<IEnvelope> m_extent;
};

const PlatformClass rasterClass(CLSID_Raster, CreateInstanceOf<Raster>);

} // namespace
} // namespace zuvo::platform
