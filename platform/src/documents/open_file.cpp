#include "documents/document.h"
#include "documents/geojson.h"
#include "platform/hook_helper.h"

namespace zuvo::platform
{
namespace
{

void AddToFocusMap(IHostControl* control, ILayer* layer)
{
    CHookActions host;
    Check(host.putref_Hook(As<IDispatch>(control)));
    const auto map = Require(host, &CHookActions::get_BasicMap);
    const bool first = Require(map, &IBasicMap::get_LayerCount) == 0;
    const auto extent = Require(layer, &ILayer::get_Extent);
    if (first && !Get(map, &IBasicMap::get_SpatialReference))
        Check(map->putref_SpatialReference(Get(extent, &IGeometry::get_SpatialReference)));
    Check(map->AddLayer(layer));

    const auto view = As<IActiveView>(map);
    if (first && BoundsOf(extent))
        view->put_Extent(Get(view, &IActiveView::get_FullExtent));
    RefreshView(view);
}

// The control is touched only once everything has been read.
void OpenDocument(IHostControl* control, const Json& document, const std::filesystem::path& path)
{
    const auto maps = Create<IArray>(CLSID_ObjectArray);
    const Json& entries = ReadKey(document, "maps", AsArray);
    if (entries.empty())
        Refuse(L"the document has no map");
    for (const Json& map : entries)
        Check(maps->Add(ReadMap(map, path.parent_path())));
    const HostOptions options(document);

    Check(control->put_DocumentFilename(path.c_str()));
    options.ApplyTo(control);
    Check(control->SetMaps(maps));
}

void OpenFile(IHostControl* control, const std::filesystem::path& path)
{
    GeoJsonReader features;
    const Json root = features.Parse(path);
    const std::wstring name = path.stem().native();
    if (root.contains("maps"))
        OpenDocument(control, root, std::filesystem::absolute(path));
    else if (root.contains("type"))
        AddToFocusMap(control, LayerOfTables(features.Finish(root, name, {}), name));
    else
        Refuse(L"this is neither GeoJSON nor a document with \"maps\"");
}

} // namespace
} // namespace zuvo::platform

using namespace zuvo;

HRESULT NqOpenFile(IHostControl* control, const wchar_t* path, BSTR* message) noexcept
{
    if (message)
        *message = nullptr;
    if (!control || !path)
        return E_INVALIDARG;
    return Guard([&] {
        try
        {
            platform::Within(path, [&] { platform::OpenFile(control, path); });
            return S_OK;
        }
        catch (const platform::ReadFailure& failure)
        {
            AnswerWith(message, failure.reason);
            return failure.code;
        }
    });
}
