#pragma once

#include "measure/measure_dlg.h"
#include "measure/shape_measures.h"
#include "platform/measure_dialog_helper.h"

#include <algorithm>
#include <memory>

namespace zuvo
{

// What the helpers of a globe and of a scene share: the Measure window in its 3D mode, and the choice of a feature.
// The host replaces its view with its document, so a helper asks the hook for it each time. Any operation may throw.
class MeasureDialogHelperCommon
{
public:
    virtual ~MeasureDialogHelperCommon() = default;

    virtual HRESULT BindHook(IDispatch* hook, CHookHelper& helper) = 0;
    virtual HWND GetParentWindow() = 0;
    virtual zuvoUnits GetViewLinearUnit() = 0;
    virtual bool HasDisplay() = 0;

    // Puts the place under the pixel into `location`, and adds each feature there to `found`, followed by its layer.
    virtual HRESULT FindFeaturesAt(long x, long y, IPoint* location, IArray* found) = 0;
    virtual ComPtr<IDisplayGraph> QueryDisplayGraph() = 0;

protected:
    HRESULT Rebind(IDispatch* hook);
    void CreateMeasureDialog();
    void HideDialog() noexcept;
    MeasureKind ChosenKind() const noexcept;
    long ChosenDistanceUnit() const noexcept;
    zuvoAreaUnits ChosenAreaUnit() const noexcept;
    const CUnitConverter& Converter() const noexcept;
    HRESULT PickShape(long x, long y, IGeometry** shape);

    // Adds nothing for a hit on anything but a feature with a shape.
    static void AppendFeature(IHit* hit, IArray* found);

    CHookHelper m_hook;
    std::unique_ptr<CMeasureDlg> m_window; // from the first showing on
    ComPtr<ISkin> m_skin;
    MeasureDialogCallBack* m_pendingCallback = nullptr;
    IUnknown* m_tool = nullptr;

private:
    void BuildWindow();
};

// Answers the framework's operations from the common part. `Base` is `MeasureDialogHelper` or extends it.
template <class Base> class MeasureDialogHelperOver : public Base, public MeasureDialogHelperCommon
{
public:
    STDMETHODIMP SetHook(IDispatch* hook) noexcept override
    {
        return Guard([&] { return Rebind(hook); });
    }

    STDMETHODIMP SetColorSource(ISkin* skin) noexcept override
    {
        m_skin = skin;
        return S_OK;
    }

    STDMETHODIMP HasMeasurePermission(VARIANT_BOOL* permitted) noexcept override
    {
        return Answer(permitted, [&] { return m_hook.HasPermission(Permission::Measure) && HasDisplay(); });
    }

    STDMETHODIMP GetMeasureKind(MeasureKind* kind) noexcept override { return AnswerWith(kind, ChosenKind()); }
    long GetDistanceUnit() noexcept override { return ChosenDistanceUnit(); }
    long GetAreaUnit() noexcept override { return static_cast<long>(ChosenAreaUnit()); }
    long NormalizeLinearUnit(long unit) noexcept override { return DistanceUnitOf(zuvo::NormalizeLinearUnit(unit)); }
    long NormalizeAreaUnit(long unit) noexcept override { return unit; }
    long ValidateLinearUnit(long unit) noexcept override { return ValidUnitsOrZero(unit); }
    long ValidateAreaUnit(long unit) noexcept override { return unit; }

    STDMETHODIMP GetMeasureGeometry(long x, long y, IGeometry** shape) noexcept override
    {
        return Guard([&] { return PickShape(x, y, shape); });
    }

    STDMETHODIMP MeasureGeometry(IGeometry* shape, long capacity, double* values) noexcept override
    {
        return Guard([&] {
            ThrowUnless(shape && values, E_POINTER);
            const std::vector<double> measures = MeasuresOf(shape);
            ThrowUnless(std::ssize(measures) <= capacity);
            std::ranges::copy(measures, values);
        });
    }

    void SetPendingValue(MeasureDialogCallBack* callback) noexcept override
    {
        if (m_window)
            m_window->Toolbar().SetCallback(callback);
        else
            m_pendingCallback = callback;
    }

    STDMETHODIMP ShowDialog(bool show) noexcept override
    {
        return Guard([&] { show ? CreateMeasureDialog() : HideDialog(); });
    }
    bool IsDialogShown() noexcept override { return m_window && m_window->IsShown(); }

    STDMETHODIMP SetStatusText(BSTR text) noexcept override
    {
        Bstr owned;
        *owned.Put() = text;
        if (m_window)
            m_window->SetResultText(std::move(owned));
        return S_OK;
    }

    void UpdateTotals() noexcept override
    {
        if (m_window)
            m_window->UpdateTotals();
    }

    STDMETHODIMP FormatLongitudeLatitude(double longitude, double latitude, long unit, BSTR* xText, BSTR* yText,
                                         BSTR* unitText) noexcept override
    {
        return Converter().FormatLongitudeLatitude(longitude, latitude, unit, xText, yText, unitText);
    }
    STDMETHODIMP GetLinearUnitText(long unit, LetterCase letters, VARIANT_BOOL plural, BSTR* text) noexcept override
    {
        return Converter().GetLinearUnitText(unit, letters, plural, text);
    }
    STDMETHODIMP GetAreaUnitText(long unit, LetterCase letters, VARIANT_BOOL plural, BSTR* text) noexcept override
    {
        return Converter().GetAreaUnitText(unit, letters, plural, text);
    }
    STDMETHODIMP FormatLinearValue(double value, long unit, VARIANT_BOOL withUnitText, BSTR* text) noexcept override
    {
        return Converter().FormatValue(value, unit, withUnitText, text);
    }

    void SetTool(IUnknown* tool) noexcept override
    {
        m_tool = tool;
        if (m_window)
            m_window->Toolbar().SetTool(tool);
    }

    void ShowHint() noexcept override
    {
        if (m_window)
            Guard([&] { m_window->ShowHint(); });
    }
};

} // namespace zuvo
