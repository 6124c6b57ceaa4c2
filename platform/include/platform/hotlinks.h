// The links of a layer's features: those that the layer stores, and those that are kept in a field.
#pragma once

#include "platform/services.h"

enum class LinkType : long
{
    Document = 0,
    Url = 1,
    Script = 2,
};

inline constexpr CLSID CLSID_FeatureLink = zuvo::ParseGuid("50B2B9C6-1153-40E6-BBB3-EC06E9189C39");

ZUVO_INTERFACE(IFeatureLink, "279CE3DB-33EE-4D6F-BAA6-9F1ECB491429");
struct IFeatureLink : IUnknown
{
    ZUVO_METHOD get_FeatureId(long* objectId) noexcept = 0;
    ZUVO_METHOD put_FeatureId(long objectId) noexcept = 0;
    ZUVO_METHOD get_Text(BSTR* text) noexcept = 0;
    ZUVO_METHOD put_Text(BSTR text) noexcept = 0;
    ZUVO_METHOD get_Type(LinkType* type) noexcept = 0;
    ZUVO_METHOD put_Type(LinkType type) noexcept = 0;
};

// The links that a feature layer stores. Adding and removing are changes of the layer, which its map announces.
ZUVO_INTERFACE(IStoredLinks, "492DF7BD-6164-43BB-A992-ACC7EBDD9E99");
struct IStoredLinks : IUnknown
{
    ZUVO_METHOD get_LinkCount(long* count) noexcept = 0;
    ZUVO_METHOD get_Link(long index, IFeatureLink** link) noexcept = 0;
    ZUVO_METHOD AddLink(IFeatureLink* link) noexcept = 0;
    ZUVO_METHOD RemoveLink(long index) noexcept = 0;
};

ZUVO_INTERFACE(IHotlinkContainer, "B1C5B9F5-8A4C-4A16-BE19-5F3DB7F6ECB1");
struct IHotlinkContainer : IUnknown
{
    // Empty when no field holds links.
    ZUVO_METHOD get_HotlinkField(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_FieldLinkType(LinkType* type) noexcept = 0;
    ZUVO_METHOD SetLinkField(const wchar_t* name, LinkType type) noexcept = 0;
};

// Marks a layer whose script links name macros, which no shell can open.
ZUVO_INTERFACE(IScriptLinks, "C707AA20-F877-458B-A6A5-8E767B2D72A2");
struct IScriptLinks : IUnknown
{
};

namespace zuvo
{

// Null when the object cannot be made.
ComPtr<IFeatureLink> MakeLink(long featureId, std::wstring_view text, LinkType type);

// What a layer stores, in its order: every link, or those of one feature. None for a layer that stores no links.
std::vector<ComPtr<IFeatureLink>> StoredLinksOf(IUnknown* layer);
std::vector<ComPtr<IFeatureLink>> StoredLinksOf(IUnknown* layer, long featureId);

// False too for null, and for a link that does not tell its feature.
bool IsLinkOf(IFeatureLink* link, long featureId) noexcept;

} // namespace zuvo
