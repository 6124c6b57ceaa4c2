// Layers and results that a host may bring along, and that the platform has none of.
#pragma once

#include "platform/identify.h"
#include "support/sample_data.h"

#include <functional>

namespace zuvo::test
{

using Lines = std::vector<std::wstring>;

class FakeResult : public ComObject<IIdentifyTarget>
{
public:
    explicit FakeResult(std::wstring name, ILayer* layer = nullptr) : m_name(std::move(name)), m_layer(layer) {}

    STDMETHODIMP AcceptsLayer(ILayer* layer, VARIANT_BOOL* accepts) noexcept override
    {
        return AnswerWith(accepts, m_layer && SameObject(layer, m_layer));
    }
    STDMETHODIMP get_hWnd(HWND* out) noexcept override { return AnswerWith(out, window); }
    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP get_Layer(ILayer** layer) noexcept override { return AnswerWith(layer, m_layer); }

    HWND window = nullptr;

private:
    std::wstring m_name;
    ComPtr<ILayer> m_layer;
};

class RecordResult final : public ComObject<FakeResult, IPropertyResult>
{
public:
    RecordResult(const wchar_t* name, const wchar_t* key, const Value& value) : ComObject(name)
    {
        Check(m_properties->put_Value(key, value));
    }

    STDMETHODIMP get_Properties(IPropertySet** properties) noexcept override
    {
        return AnswerWith(properties, m_properties);
    }

private:
    ComPtr<IPropertySet> m_properties = Create<IPropertySet>(CLSID_PropertySet);
};

class LocatedResult final : public ComObject<FakeResult, ILocatedResult>
{
public:
    LocatedResult(const wchar_t* name, ILayer* layer, IPoint* location) : ComObject(name, layer), m_location(location)
    {
    }

    STDMETHODIMP get_Location(IPoint** location) noexcept override { return AnswerWith(location, m_location); }

private:
    ComPtr<IPoint> m_location;
};

// A raster layer without cells whose identify is the test's own code.
class ScriptedLayer final : public ComObject<ILayerIdentify>
{
public:
    // One that finds nothing.
    static ComPtr<ILayer> Named(const wchar_t* name, const std::function<HRESULT()>& script)
    {
        const auto scripted = Make<ScriptedLayer>();
        scripted->identify = [script] {
            Check(script());
            return nullptr;
        };
        const auto layer = As<ILayer>(scripted);
        Check(layer->put_Name(Bstr(name).Get()));
        return layer;
    }

    STDMETHODIMP Identify(IGeometry* area, IArray** results) noexcept override
    {
        askedArea = area;
        return Answer(results, identify);
    }

    std::function<ComPtr<IArray>()> identify = [] { return nullptr; };
    ComPtr<IGeometry> askedArea; // of the last identify

private:
    void FinalConstruct() override
    {
        Check(NqCreateInstance(CLSID_RasterLayer, Unknown(), CLSCTX_ALL, IID_IUnknown, m_inner.PutVoid()));
    }

    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        return iid == IidOf<ILayer>() ? m_inner->QueryInterface(iid, result)
                                      : ComObject::QueryOwnInterface(iid, result);
    }

    ComPtr<IUnknown> m_inner;
};

inline ComPtr<IArray> ArrayOf(std::initializer_list<ComPtr<IUnknown>> objects)
{
    const auto array = Create<IArray>(CLSID_ObjectArray);
    for (const auto& object : objects)
        Check(array->Add(object));
    return array;
}

inline ComPtr<IIdentifyTarget> ResultFor(IFeatureLayerInfo* layer, long objectId)
{
    const auto result = Create<IIdentifyTarget>(CLSID_FeatureIdentifyObject);
    Require(result, &IIdentifyTarget::AcceptsLayer, layer);
    Check(As<IFeatureResult>(result)->putref_Feature(FeatureOf(layer, objectId)));
    return result;
}

} // namespace zuvo::test
