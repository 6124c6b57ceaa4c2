/*
 * Gives a feature layer its hyperlinks, either stored one by one for single features or taken from
 * a field. Both ways look up their target through the layer's table, so the layer must have its
 * filled table by then.
 */
#include "documents/document.h"
#include "platform/hotlinks.h"

namespace zuvo::platform
{
namespace
{

constexpr Choice<LinkType> LinkTypes[] = {
    {L"document", LinkType::Document}, {L"url", LinkType::Url}, {L"script", LinkType::Script}};

// A link without a "type" counts as a document; a word that isn't in the list is refused.
LinkType ReadLinkType(const Json& owner)
{
    LinkType type = LinkType::Document;
    IfKey(owner, "type", [&](const Json& word) { type = Choose(AsText(word), LinkTypes); });
    return type;
}

void ReadStoredLink(const Json& link, IFeatureLayerInfo* layer)
{
    const long id = ReadKey(link, "feature", AsLong);
    // Checked before the link is added, so that an id without a row is reported instead of stored.
    if (!Get(As<ITable>(layer), &ITable::GetRow, id))
        Refuse(Format(L"there is no feature %ld", id));
    Check(As<IStoredLinks>(layer)->AddLink(MakeLink(id, ReadKey(link, "link", AsText), ReadLinkType(link))));
}

void ReadLinkField(const Json& field, IFeatureLayerInfo* layer)
{
    const std::wstring name = ReadKey(field, "name", AsText);
    // IndexOf answers NoField for an unknown name, which is refused before the layer is changed.
    if (Require(Require(As<ITable>(layer), &ITable::get_Fields), &IFields::IndexOf, name.c_str()) == NoField)
        Refuse(L"there is no field \"" + name + L'"');
    Check(As<IHotlinkContainer>(layer)->SetLinkField(name.c_str(), ReadLinkType(field)));
}

} // namespace

void ReadLinkKeys(const Json& entry, IFeatureLayerInfo* layer)
{
    IfKey(entry, "links", [&](const Json& links) {
        for (const Json& link : AsArray(links))
            ReadStoredLink(link, layer);
    });
    IfKey(entry, "linkField", [&](const Json& field) { ReadLinkField(field, layer); });
}

} // namespace zuvo::platform
