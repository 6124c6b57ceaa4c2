/*
 * Completes link texts and opens them. Launching refuses script links, then offers the text to the
 * host, and only if the host declines expands the environment variables, looks for the file beside
 * the document and opens the result. Links from fields are completed with a base beforehand, by
 * ResolveHyperlinkTarget.
 */
#include "hyperlink/hyperlink_hit.h"

#include "framework/text.h"
#include "module/module.h"
#include "resources/hyperlink_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

// A link that begins with one of these, in upper or lower case, is complete and gets no base.
constexpr std::wstring_view AbsolutePrefixes[] = {L"\\\\", L"http:", L"https:", L"www."};

// Empty for a variable that does not exist.
std::wstring EnvironmentValue(const std::wstring& name)
{
    // Asked without a buffer, the call answers the size with the closing null; with one, the
    // length without it. A value of 6 characters gives 7, then 6.
    std::wstring value(GetEnvironmentVariableW(name.c_str(), nullptr, 0), L'\0');
    const DWORD length = GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
    // A missing variable gives 0 both times. If the value has outgrown the buffer in between, the
    // second answer is no smaller than the buffer, and the result is empty too.
    value.resize(length < value.size() ? length : 0);
    return value;
}

enum class PathKind
{
    Missing,
    File,
    Folder,
};

PathKind KindOfPath(const std::wstring& path) noexcept
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return PathKind::Missing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? PathKind::Folder : PathKind::File;
}

// A message box grows with its text: one of thousands of characters would put its button below the screen. Both
// ends of a path say most about it.
std::wstring ShownInMessage(const std::wstring& path)
{
    constexpr std::size_t KeptAtEachEnd = 150;
    // Up to 300 characters are shown whole; a path of 1000 becomes 150 + 3 + 150 = 303.
    if (path.size() <= 2 * KeptAtEachEnd)
        return path;
    return path.substr(0, KeptAtEachEnd) + L"..." + path.substr(path.size() - KeptAtEachEnd);
}

void Warn(const std::wstring& text, UINT captionId)
{
    NqMessageBox(GetActiveWindow(), text.c_str(), ResourceText(captionId).c_str(), MB_ICONWARNING);
}

} // namespace

std::wstring ExpandEnvironmentRefs(std::wstring_view text)
{
    std::wstring expanded;
    for (auto next = text.begin(); next != text.end();)
    {
        if (*next == L'$')
        {
            const auto end = std::find_if_not(next + 1, text.end(), [](wchar_t c) { return IsCharAlphaNumericW(c); });
            const std::wstring value = EnvironmentValue({next + 1, end});
            // With DATA set to D:\docs, "$DATA\a.pdf" becomes "D:\docs\a.pdf". An unknown or empty
            // variable leaves its reference as written, dollar sign included.
            expanded += value.empty() ? std::wstring(next, end) : value;
            next = end;
        }

        // The character that ends a name never starts another reference.
        if (next != text.end())
            expanded += *next++;
    }
    return expanded;
}

std::wstring ResolveHyperlinkTarget(std::wstring_view link, std::wstring_view base)
{
    const auto beginsLink = [&](std::wstring_view prefix) { return StartsWithNoCase(link, prefix); };
    if (base.empty() || HasDrive(link) || std::ranges::any_of(AbsolutePrefixes, beginsLink))
        return std::wstring(link);
    // The base gets a separator only if it has none: "C:\docs" and "a.pdf" give "C:\docs\a.pdf".
    return std::wstring(base).append(base.ends_with(L'/') || base.ends_with(L'\\') ? L"" : L"\\").append(link);
}

std::wstring DocumentFolder(const CHookHelper& hook)
{
    std::wstring path = Get(hook, &CHookHelper::get_DocumentFilename);
    const std::size_t separator = path.find_last_of(L"\\/");
    // "C:\maps\a.doc" is cut after its last separator to "C:\maps\", "C:a.doc" to "C:", and a bare
    // name to nothing.
    path.resize(separator != path.npos ? separator + 1 : HasDrive(path) ? 2 : 0);
    // The folder must exist, so a document name that is no path on disk gives an empty answer.
    return KindOfPath(path) == PathKind::Folder ? path : std::wstring();
}

HRESULT LaunchHyperlink(const CHookHelper& hook, const HyperlinkHit& hit)
{
    // A refused script link has been dealt with by the message, hence S_OK.
    if (Get(hit.hyperlink, &IFeatureLink::get_Type) == LinkType::Script && Is<IScriptLinks>(hit.layer))
    {
        Warn(ResourceText(IDS_SCRIPT_LINK_REFUSED), IDS_SCRIPT_LINK_CAPTION);
        return S_OK;
    }

    const std::wstring link = Get(hit.hyperlink, &IFeatureLink::get_Text);
    // The host gets the text as stored, before any expansion. If it takes the link, nothing more
    // is done here.
    if (hook.OfferAction(HostAction::Hyperlink, Variant(std::wstring_view(link))))
        return S_OK;

    std::wstring target = ExpandEnvironmentRefs(link);
    // The document's folder is put in front only when that names an existing file. A URL or a full
    // path therefore normally goes on unchanged.
    if (const std::wstring folder = DocumentFolder(hook);
        !folder.empty() && KindOfPath(folder + target) == PathKind::File)
        target.insert(0, folder);

    const HRESULT result = hook.LaunchPath(target.c_str());
    // The user sees the expanded target, shortened if long, and the caller still gets the failure
    // code.
    if (FAILED(result))
        Warn(Format(ResourceText(IDS_HYPERLINK_FAILED), ShownInMessage(target)), IDS_HYPERLINK_ERROR);
    return result;
}

} // namespace zuvo
