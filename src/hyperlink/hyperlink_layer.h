/*
 * Holds the marks that show which features have links and presents them to the map as a drawable
 * layer. Marks come in through IQVHyperlinkLayer, while the map reads and draws the layer through
 * ILayer. Both sides share the element array and the extent, which grow and are emptied together.
 * Simple properties go through AnswerWith and Set, which report the outcome as an HRESULT.
 */
#pragma once

#include "framework/com_object.h"
#include "platform/map.h"
#include "platform/symbols.h"

ZUVO_INTERFACE(IQVHyperlinkLayer, "78DFE3FA-802F-420C-B506-3F0DE1EA726A");
struct IQVHyperlinkLayer : IUnknown
{
    // On top of the others.
    ZUVO_METHOD AddElement(IGraphicElement* element) noexcept = 0;
    ZUVO_METHOD RemoveAllElements() noexcept = 0;
};

namespace zuvo
{

// The overlay that marks the features with links.
class CQVHyperlinkLayer final : public ComObject<ILayer, IQVHyperlinkLayer>
{
public:
    CQVHyperlinkLayer();

    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP put_Name(BSTR name) noexcept override { return Set(m_name, TextOf(name)); }
    STDMETHODIMP get_Usable(VARIANT_BOOL* usable) noexcept override { return AnswerWith(usable, true); }
    STDMETHODIMP get_Extent(IEnvelope** extent) noexcept override { return AnswerWith(extent, m_extent); }
    STDMETHODIMP get_MinimumScale(double* scale) noexcept override { return AnswerWith(scale, m_minimumScale); }
    STDMETHODIMP put_MinimumScale(double scale) noexcept override { return Set(m_minimumScale, scale); }
    STDMETHODIMP get_MaximumScale(double* scale) noexcept override { return AnswerWith(scale, m_maximumScale); }
    STDMETHODIMP put_MaximumScale(double scale) noexcept override { return Set(m_maximumScale, scale); }
    STDMETHODIMP get_Visible(VARIANT_BOOL* visible) noexcept override { return AnswerWith(visible, m_visible); }
    // VARIANT_TRUE is -1 and VARIANT_FALSE is 0; the assignment to a bool stores true for any
    // nonzero value.
    STDMETHODIMP put_Visible(VARIANT_BOOL visible) noexcept override { return Set(m_visible, visible); }
    STDMETHODIMP get_Listed(VARIANT_BOOL* listed) noexcept override { return AnswerWith(listed, false); }
    STDMETHODIMP put_Listed(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetTipText(double x, double y, double tolerance, BSTR* text) noexcept override;
    STDMETHODIMP get_ShowTips(VARIANT_BOOL* show) noexcept override { return AnswerWith(show, m_showTips); }
    STDMETHODIMP put_ShowTips(VARIANT_BOOL show) noexcept override { return Set(m_showTips, show); }
    // The tool refreshes the view with this same phase to have the marks redrawn.
    STDMETHODIMP get_Kind(long* phases) noexcept override { return AnswerWith(phases, DrawPhaseLayers); }
    STDMETHODIMP put_Owner(ILayerOwner*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Draw(DrawPhase phase, IDisplay* display, ITrackCancel* tracker) noexcept override;

    STDMETHODIMP AddElement(IGraphicElement* element) noexcept override;
    STDMETHODIMP RemoveAllElements() noexcept override;

private:
    // Copying a string can throw and the setters are noexcept, so the assignment runs inside Guard
    // and a failure comes back as an HRESULT.
    template <class Member, class Value> static HRESULT Set(Member& member, const Value& value) noexcept
    {
        return Guard([&] { member = value; });
    }

    std::wstring m_name;
    double m_minimumScale = 0;
    double m_maximumScale = 0;
    bool m_visible = true;
    bool m_showTips = true;
    // May be null, so AddElement tests it before use.
    ComPtr<IEnvelope> m_extent = TryCreate<IEnvelope>(CLSID_Envelope);
    // Used without a null test, so it must exist from construction on. Its order is the drawing
    // order: later elements cover earlier ones.
    ComPtr<IArray> m_elements = Create<IArray>(CLSID_ObjectArray);
};

} // namespace zuvo
