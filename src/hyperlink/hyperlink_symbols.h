#pragma once

#include "platform/hook_helper.h"
#include "platform/symbols.h"

namespace zuvo
{

// New marks, by the kind of their shape.
struct HyperlinkGraphics
{
    using List = std::vector<ComPtr<IGraphicElement>>;

    List markers;
    List lines;
    List fills;
};

// The symbols that mark linked features; without them nothing is marked.
class HyperlinkSymbols
{
public:
    // Takes the host's symbol, or else the default, for each one that is not held yet. Drops all when the host wants
    // no marks.
    void Update(const CHookHelper& hook);

    void CreateHyperlinkGraphic(IGeometry* geometry, HyperlinkGraphics& graphics) const;

private:
    ComPtr<ISymbol> m_marker;
    ComPtr<ISymbol> m_line;
    ComPtr<ISymbol> m_fill;
};

} // namespace zuvo
