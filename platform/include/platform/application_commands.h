// The commands that an application has of its own, for `IAppHookHelperAdmin::FindCommand`. They act on the layer that
// is its context item.
#pragma once

#include "framework/compiler.h"

struct ApplicationCommand
{
    CLSID onMap;
    CLSID onGlobe;

    constexpr const CLSID& In(bool globe) const noexcept { return globe ? onGlobe : onMap; }
};

inline constexpr ApplicationCommand AttributeTableCommand{zuvo::ParseGuid("F34DE10D-110B-4A95-9B5C-1E2D66B4AC09"),
                                                          zuvo::ParseGuid("5335AEEB-C8ED-4120-AD50-3B19B8FD0F9A")};
inline constexpr ApplicationCommand LayerPropertiesCommand{zuvo::ParseGuid("FE56ACB3-2BB0-49C4-97CB-651E72BE9C65"),
                                                           zuvo::ParseGuid("08CDEA80-2B0E-43E6-8F6A-C09B63F4EB48")};
