/*
 * Builds a tree of nested results in memory: a content object holds named groups, a group holds
 * named entries, and an entry carries an object of the caller's and can hold groups of its own.
 * Groups gives both the root and the entries their list, which is what lets the nesting go on to
 * further levels. AddGroup and AddEntry hand back the new node, so a caller builds from the top
 * down.
 */
#include "layers/nested_content.h"

#include "core/arrays.h"
#include "framework/com_object.h"

namespace zuvo::platform
{
namespace
{

class Groups : public INestedGroups
{
public:
    using Interfaces = InterfaceList<INestedGroups>;

    STDMETHODIMP get_Groups(IArray** groups) noexcept override
    {
        return Answer(groups, [&] { return MakeArray(m_groups); });
    }
    // Defined after Group, because Make needs the complete type.
    STDMETHODIMP AddGroup(const wchar_t* name, INestedGroup** group) noexcept override;

private:
    // In the order of the AddGroup calls; adding a name twice makes two groups.
    BaseArray<INestedGroup*> m_groups;
};

class Entry final : public ComObject<INestedEntry, Groups>
{
public:
    Entry(std::wstring_view name, IUnknown* content) : m_name(name), m_content(content) {}

    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP get_Content(IUnknown** content) noexcept override { return AnswerWith(content, m_content); }

private:
    const std::wstring m_name;
    const ComPtr<IUnknown> m_content;
};

class Group final : public ComObject<INestedGroup>
{
public:
    explicit Group(std::wstring_view name) : m_name(name) {}

    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP get_Entries(IArray** entries) noexcept override
    {
        return Answer(entries, [&] { return MakeArray(m_entries); });
    }
    STDMETHODIMP AddEntry(const wchar_t* name, IUnknown* content, INestedEntry** entry) noexcept override
    {
        // emplace_back returns the stored element, so the caller receives the very entry in the
        // list, and groups added to it later belong to the tree.
        return Answer(entry, [&] { return m_entries.emplace_back(Make<Entry>(TextOf(name), content)); });
    }

private:
    const std::wstring m_name;
    BaseArray<INestedEntry*> m_entries;
};

STDMETHODIMP Groups::AddGroup(const wchar_t* name, INestedGroup** group) noexcept
{
    return Answer(group, [&] { return m_groups.emplace_back(Make<Group>(TextOf(name))); });
}

class Content final : public ComObject<INestedContent, Groups>
{
public:
    STDMETHODIMP get_Geometry(IGeometry** geometry) noexcept override { return AnswerWith(geometry, nullptr); }
};

} // namespace

ComPtr<INestedContent> MakeNestedContent()
{
    return Make<Content>();
}

} // namespace zuvo::platform
