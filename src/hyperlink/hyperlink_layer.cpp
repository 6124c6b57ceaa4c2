/*
 * Stores the marks of linked features and draws them as a map overlay. AddElement appends to the
 * array and widens the extent, Draw walks the array in that same order, and RemoveAllElements
 * empties both before the next filling.
 */
#include "hyperlink/hyperlink_layer.h"

#include "module/module.h"
#include "resources/hyperlink_ids.h"

namespace zuvo
{

CQVHyperlinkLayer::CQVHyperlinkLayer() : m_name(ResourceText(IDS_HYPERLINK_LAYER)) {}

STDMETHODIMP CQVHyperlinkLayer::GetTipText(double, double, double, BSTR* text) noexcept
{
    if (!text)
        return E_POINTER;
    *text = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CQVHyperlinkLayer::Draw(DrawPhase, IDisplay* display, ITrackCancel* tracker) noexcept
{
    if (!m_visible)
        return S_OK;
    return Guard([&] {
        // A copy, for the tracker may run code that refills the layer.
        for (const auto& element : ElementsOf<IGraphicElement>(m_elements))
        {
            // Cancelling ends the drawing early without making it an error.
            if (!KeepGoing(tracker))
                return;
            Check(element->Draw(display, tracker));
        }
    });
}

STDMETHODIMP CQVHyperlinkLayer::AddElement(IGraphicElement* element) noexcept
{
    return Guard([&] {
        ThrowUnless(element, E_POINTER);
        Check(m_elements->Add(element));
        const auto envelope = Require(Require(element, &IGraphicElement::get_Geometry), &IGeometry::get_Envelope);
        return m_extent ? m_extent->Include(envelope) : E_FAIL;
    });
}

STDMETHODIMP CQVHyperlinkLayer::RemoveAllElements() noexcept
{
    // Include only widens an envelope, so a refill has to start from a new one. If none can be
    // made, AddElement answers E_FAIL.
    m_extent = TryCreate<IEnvelope>(CLSID_Envelope);
    return m_elements->RemoveAll();
}

} // namespace zuvo
