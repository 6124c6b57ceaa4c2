/*
 * Reads a document's wishes for its host and later hands them to a control. The two steps are
 * apart, so a setting, flag or word that can't be read is refused before any control is touched.
 */
#include "documents/document.h"

namespace zuvo::platform
{
namespace
{

constexpr Choice<Permission> Permissions[] = {{L"identify", Permission::Identify},
                                              {L"find", Permission::Find},
                                              {L"layerEffects", Permission::LayerEffects},
                                              {L"hyperlink", Permission::Hyperlink},
                                              {L"measure", Permission::Measure}};

} // namespace

HostOptions::HostOptions(const Json& document)
{
    IfKey(document, "settings", [&](const Json& settings) {
        ForEachMember(settings, [&](const std::wstring& name, const Json& value) {
            m_settings.emplace_back(name, AsVariant(value));
        });
    });

    // Everything is granted first and the document's flags then override it: {"measure": false}
    // takes away measuring alone. It also means that ApplyTo writes the permissions that the
    // document doesn't mention.
    for (const auto& permission : Permissions)
        m_permissions[permission.value] = VARIANT_TRUE;
    IfKey(document, "permissions", [&](const Json& permissions) {
        ForEachMember(permissions, [&](const std::wstring& name, const Json& granted) {
            m_permissions[Choose(name, Permissions)] = AsFlag(granted);
        });
    });

    IfKey(document, "hyperlinkBase", [&](const Json& base) { m_hyperlinkBase = AsText(base); });
}

void HostOptions::ApplyTo(IHostControl* control) const
{
    const auto hook = As<IHookHelper>(control);
    // Settings are put in the order in which the document lists them.
    for (const auto& [name, value] : m_settings)
        Check(hook->put_Setting(name.c_str(), value));
    for (const auto& [permission, granted] : m_permissions)
        Check(control->put_Permission(permission, granted));
    Check(control->put_HyperlinkBase(m_hyperlinkBase.c_str()));
}

} // namespace zuvo::platform
