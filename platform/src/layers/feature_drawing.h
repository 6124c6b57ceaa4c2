#pragma once

#include "platform/layers.h"

namespace zuvo::platform
{

// Hands shapes to a symbol many at a time, and asks the tracker in between.
class ShapeBatch
{
public:
    ShapeBatch(ISymbol* symbol, IDisplay* display, ITrackCancel* tracker) noexcept;

    // False when the tracker has said stop.
    bool Add(IRow* feature);
    void Flush();

private:
    const ComPtr<ISymbol> m_symbol;
    IDisplay* const m_display;
    ITrackCancel* const m_tracker;
    std::vector<ComPtr<IGeometry>> m_shapes;
};

// Draws the features that can be seen on the display.
void DrawFeatures(IFeatureTable* table, ISymbol* symbol, IDisplay* display, ITrackCancel* tracker);

} // namespace zuvo::platform
