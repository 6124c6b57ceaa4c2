/*
 * Applies what a document says about fields to a table and to whatever shows it. ReadFieldTypes
 * comes first, since its answer is needed while the table is being filled; ReadFieldKeys comes
 * after, since it looks up the finished fields by name. Domains and subtypes go to the table and
 * its fields, while aliases, visibility, order and the like go to the presenter.
 */
#include "data/fields.h"

#include "documents/document.h"
#include "platform/field_settings.h"
#include "platform/subtypes.h"

namespace zuvo::platform
{
namespace
{

constexpr Choice<FieldType> Types[] = {{L"shortInteger", FieldType::ShortInteger},
                                       {L"integer", FieldType::Integer},
                                       {L"float", FieldType::Float},
                                       {L"double", FieldType::Double},
                                       {L"text", FieldType::Text},
                                       {L"date", FieldType::Date},
                                       {L"guid", FieldType::Guid},
                                       {L"xml", FieldType::Xml}};

// Refuses an unknown name, so that a misspelt key is reported with the name in the message. Some
// callers want only this check and drop the index.
long KnownField(ITable* table, const std::wstring& name)
{
    const long index = FieldIndexOf(table, name.c_str());
    if (index == NoField)
        Refuse(L"there is no field " + name);
    return index;
}

ComPtr<ICodedValueDomain> ReadDomain(const Json& codes)
{
    auto domain = Create<ICodedValueDomain>(CLSID_CodedValueDomain);
    for (const Json& entry : AsArray(codes))
        Check(domain->AddCode(ReadKey(entry, "code", AsVariant), ReadKey(entry, "name", AsText).c_str()));
    return domain;
}

// A key that is left out leaves its setting untouched. The domain belongs to the field itself, the
// rest to the presenter's settings for it.
void ReadField(const Json& entry, IField* field, IFieldInfo* info)
{
    IfKey(entry, "alias", [&](const Json& alias) { Check(info->put_Alias(AsText(alias).c_str())); });
    IfKey(entry, "visible", [&](const Json& visible) { Check(info->put_Visible(AsFlag(visible))); });
    IfKey(entry, "decimals", [&](const Json& decimals) { Check(info->put_Decimals(AsLong(decimals))); });
    IfKey(entry, "highlight", [&](const Json& on) { Check(As<IFieldHighlight>(info)->put_Highlighted(AsFlag(on))); });
    IfKey(entry, "domain", [&](const Json& codes) { Check(field->putref_Domain(ReadDomain(codes))); });
}

void ReadSubtypes(const Json& entry, ITable* table)
{
    const auto subtypes = As<ISubtypes>(table);
    // The name is declared in the condition so that the message can still quote it.
    if (const auto field = ReadKey(entry, "field", AsText); FAILED(subtypes->put_SubtypeField(field.c_str())))
        Refuse(L"there is no integer field " + field);
    for (const Json& subtype : ReadKey(entry, "codes", AsArray))
    {
        // The code is added before its domains, which refer to it.
        const long code = ReadKey(subtype, "code", AsLong);
        Check(subtypes->AddSubtype(code, ReadKey(subtype, "name", AsText).c_str()));
        IfKey(subtype, "domains", [&](const Json& domains) {
            ForEachMember(domains, [&](const std::wstring& field, const Json& codes) {
                KnownField(table, field);
                Check(subtypes->putref_SubtypeDomain(code, field.c_str(), ReadDomain(codes)));
            });
        });
    }
}

} // namespace

// Fields without a "type" are absent from the answer. The names are not checked here, since there
// is no table to check them against yet.
FieldTypes ReadFieldTypes(const Json& owner)
{
    FieldTypes types;
    IfKey(owner, "fields", [&](const Json& fields) {
        ForEachMember(fields, [&](const std::wstring& name, const Json& field) {
            IfKey(field, "type", [&](const Json& type) { types[name] = Choose(AsText(type), Types); });
        });
    });
    return types;
}

void ReadFieldKeys(const Json& owner, ITable* table, IUnknown* presenter)
{
    IfKey(owner, "fields", [&](const Json& fields) {
        ForEachMember(fields, [&](const std::wstring& name, const Json& entry) {
            const long index = KnownField(table, name);
            ReadField(entry, Require(Require(table, &ITable::get_Fields), &IFields::get_Field, index),
                      Require(As<IFieldSettings>(presenter), &IFieldSettings::get_FieldInfo, index));
        });
    });
    IfKey(owner, "fieldOrder", [&](const Json& names) {
        // Counts up through the list: ["b", "a"] moves b to position 0 and then a to position 1.
        long position = 0;
        for (const Json& name : AsArray(names))
        {
            KnownField(table, AsText(name));
            Check(As<IOrderedFieldSettings>(presenter)->MoveField(AsText(name).c_str(), position++));
        }
    });
    IfKey(owner, "subtypes", [&](const Json& subtypes) { ReadSubtypes(subtypes, table); });
    // Null when the presenter is a plain table, which has no display field; the key is then not
    // read.
    if (const auto layer = As<IFeatureLayerInfo>(presenter))
    {
        IfKey(owner, "displayField", [&](const Json& name) {
            KnownField(table, AsText(name));
            Check(layer->put_DisplayField(AsText(name).c_str()));
        });
    }
}

} // namespace zuvo::platform
