#include "documents/document.h"
#include "platform/attachments.h"
#include "platform/paths.h"
#include "platform/raster_items.h"

namespace zuvo::platform
{
namespace
{

ComPtr<IRow> ReadFeatureNumber(const Json& entry, ITable* table)
{
    const long id = ReadKey(entry, "feature", AsLong);
    auto row = Get(table, &ITable::GetRow, id);
    if (!row)
        Refuse(Format(L"there is no feature %ld", id));
    return row;
}

void ReadAttachments(const Json& entries, ITable* table, const Folder& folder)
{
    const auto support = As<IAttachmentSupport>(table);
    Check(support->EnableAttachments());
    const auto manager = Require(support, &IAttachmentSupport::get_Manager);
    Check(EditStateOf(table)->put_IsBeingEdited(VARIANT_TRUE));
    for (const Json& entry : AsArray(entries))
    {
        const long parent = Require(ReadFeatureNumber(entry, table), &IRow::get_ObjectId);
        const std::wstring file = ReadKey(entry, "file", AsText);
        const auto data = Create<IMemoryStream>(CLSID_MemoryStream);
        Within(file, [&] { Check(data->LoadFromFile((folder / file).c_str())); });

        const FileSystemPath parts(file);
        Bstr type;
        Check(ContentTypeHelper::GetContentTypeFromExtension(parts.extension.c_str(), type.Put()));
        Require(manager, &IAttachmentManager::Add, parent, MakeAttachment(parts.fileName, type.Text(), data));
    }
    Check(EditStateOf(table)->put_IsBeingEdited(VARIANT_FALSE));
}

void ReadRasterField(const Json& owner, ITable* table, const Folder& folder)
{
    const std::wstring name = ReadKey(owner, "name", AsText);
    const long field = Require(As<ITableAdmin>(table), &ITableAdmin::AddField, name.c_str(), FieldType::Raster);
    for (const Json& entry : ReadKey(owner, "values", AsArray))
    {
        const auto value = Create<IRasterHolder>(CLSID_RasterValue);
        Check(value->putref_Raster(LoadRaster(ReadKey(entry, "file", AsText), folder)));
        Check(ReadFeatureNumber(entry, table)->put_Value(field, Variant(value.Get())));
    }
    IfKey(owner, "catalog",
          [&](const Json& on) { Check(As<IRasterCatalog>(table)->put_ItemField(AsFlag(on) ? field : NoField)); });
}

} // namespace

ComPtr<IRaster> LoadRaster(const std::wstring& file, const Folder& folder)
{
    auto raster = Create<IRaster>(CLSID_Raster);
    Within(file, [&] {
        const HRESULT loaded = raster->Load((folder / file).c_str());
        if (FAILED(loaded) && HRESULT_FACILITY(loaded) != FACILITY_WIN32)
            Refuse(L"this is no sound PNG, BMP or JPEG picture");
        Check(loaded);
    });
    return raster;
}

void ReadFileKeys(const Json& entry, ITable* table, const Folder& folder)
{
    IfKey(entry, "attachments", [&](const Json& attachments) { ReadAttachments(attachments, table, folder); });
    IfKey(entry, "rasterField", [&](const Json& field) { ReadRasterField(field, table, folder); });
}

} // namespace zuvo::platform
