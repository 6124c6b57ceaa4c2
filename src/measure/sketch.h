#pragma once

#include "framework/scope.h"
#include "measure/map_ruler.h"
#include "measure/measure_sums.h"
#include "platform/sketch_feedback.h"

namespace zuvo
{

// A line or area that is being drawn and measured. Its rubber band is on the screen for as long as it lives. Points are
// in the ruler's system, and not empty.
class Sketch : NonCopyable
{
public:
    // An area that would have to be measured on the spheroid is measured as a line.
    Sketch(MapRuler ruler, bool wantsArea, IScreenDisplay* display, IPoint* first);
    ~Sketch() { m_feedback->Stop(nullptr); }

    const MapRuler& Ruler() const noexcept { return m_ruler; }
    bool WantsArea() const noexcept { return m_wantsArea; }

    void AddVertex(IPoint* point);

    // Answers the values of the shape that ends at the cursor.
    MeasureStep MoveTo(IPoint* cursor);
    void Refresh(ZUVO_OLE_HANDLE dc) const noexcept { m_feedback->Refresh(dc); }

private:
    double AreaThrough(const Vertex& cursor) const;

    MapRuler m_ruler;
    bool m_wantsArea;
    bool m_isArea;
    ComPtr<IRubberBand> m_feedback;
    std::vector<Vertex> m_vertices;
    double m_length = 0; // from the first vertex to the last
};

} // namespace zuvo
