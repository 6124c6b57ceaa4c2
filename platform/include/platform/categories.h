#pragma once

#include "platform/services.h"

inline constexpr GUID CATID_ControlsCommands = zuvo::ParseGuid("392A44EB-48A6-47DC-8213-7BBA49E9739A");
inline constexpr GUID CATID_MapCommands = zuvo::ParseGuid("2036EBE7-7C3D-4CF9-9D89-0EA416BFB01F");
inline constexpr GUID CATID_GlobeCommands = zuvo::ParseGuid("E1088EB8-C0BE-4AA2-AEB9-57A48687E931");
inline constexpr GUID CATID_MapFindPages = zuvo::ParseGuid("554739F0-1FBE-46FF-905D-E3B1A3E88699");
inline constexpr GUID CATID_GlobeFindPages = zuvo::ParseGuid("EDB0DF3B-4803-4BC2-8A43-75AB027E4AD2");
inline constexpr GUID CATID_MapAddressPages = zuvo::ParseGuid("448152B7-1B3E-4BE1-88F0-56B46E9934BF");
inline constexpr GUID CATID_GlobeAddressPages = zuvo::ParseGuid("6149D7D2-7912-49C4-93D3-B61845E17D8D");
inline constexpr GUID CATID_IdentifyObjects = zuvo::ParseGuid("55A82C8A-D864-4A31-BAA2-D89E11D54B79");

inline constexpr CLSID CLSID_CategoryMgr = zuvo::ParseGuid("F6060088-B1DC-48E6-9673-7248E6245398");

// Walks the classes of a component category: the platform's own, then the registered ones.
ZUVO_INTERFACE(ICategoryMgr, "CBE82068-E6B0-46C3-90BB-82CC9B079729");
struct ICategoryMgr : IUnknown
{
    // Reads the registry, which is slow: keep it out of loops.
    ZUVO_METHOD Open(REFGUID category) noexcept = 0;
    ZUVO_METHOD Reset() noexcept = 0;

    // S_FALSE at the end.
    ZUVO_METHOD NextClass(CLSID* clsid) noexcept = 0;

    // Passes over classes that cannot be made or do not answer the interface. S_FALSE and null at the end.
    ZUVO_METHOD CreateNext(REFIID iid, void** object) noexcept = 0;
};
