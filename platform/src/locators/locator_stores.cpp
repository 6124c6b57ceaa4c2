/*
 * Offers locator files to callers through several creatable classes: a list of the locators
 * installed beside the module, a conversion between names and text, a folder workspace, and
 * filters for a file browser. All but the plain file filter come down to the path-based names of
 * locator_file.h. For a workspace the order is to set a folder on a workspace name, hand that to a
 * locator workspace name, open it, and then ask for locators by base name.
 */
#include "platform/locator_stores.h"

#include "core/class_table.h"
#include "framework/text.h"
#include "locators/locator_file.h"
#include "platform/object_browser.h"
#include "resources/platform_ids.h"

namespace zuvo::platform
{
namespace
{

class LocatorSource final : public ComObject<ILocatorSource>
{
public:
    // Must run before Next has anything to give, as the list starts empty. Each call reads the
    // folder again.
    STDMETHODIMP Reset() noexcept override
    {
        return Guard([&] {
            m_locators.clear();
            m_next = 0;
            const auto folder = std::filesystem::path(ModulePath(ModuleInstance())).replace_filename(L"locators");
            // With an error code given, a missing folder makes an empty iteration instead of an
            // exception, so having no locators installed is no failure.
            std::error_code noFolder;
            for (const auto& file : std::filesystem::directory_iterator(folder, noFolder))
            {
                if (!EqualsNoCase(file.path().extension().native(), LocatorExtension))
                    continue;
                // Each file is opened here, so Next hands out finished locators. Their order is
                // that of the directory iteration, which is unspecified.
                if (const auto locator = As<ILocator>(Get(NameOfLocatorFile(file), &ILocatorName::Open)))
                    m_locators.push_back(locator);
            }
        });
    }

    STDMETHODIMP Next(ILocator** locator) noexcept override { return AnswerNext(locator, m_locators, m_next); }

private:
    std::vector<ComPtr<ILocator>> m_locators;
    long m_next = 0;
};

// The text of a name is the full path of its file.
class NamePersister final : public ComObject<ILocatorNamePersister>
{
public:
    STDMETHODIMP TextOfName(ILocatorName* name, BSTR* text) noexcept override
    {
        return Answer(text, [&] { return FileOfLocatorName(name).wstring(); });
    }

    STDMETHODIMP NameOfText(const wchar_t* text, ILocatorName** name) noexcept override
    {
        return Answer(name, [&] {
            // An empty text names no file. Whether the file exists is not looked at here, unlike
            // in GetLocatorName.
            ThrowUnless(!TextOf(text).empty(), E_INVALIDARG);
            return NameOfLocatorFile(text);
        });
    }
};

class WorkspaceName final : public ComObject<IWorkspaceName>
{
public:
    // Any other factory is refused and leaves the former folder in place.
    STDMETHODIMP SetLocation(const wchar_t* folder, const wchar_t* factory) noexcept override
    {
        return TextOf(factory) == FolderWorkspaceFactory ? Store(m_folder, TextOf(folder)) : E_INVALIDARG;
    }
    STDMETHODIMP get_Folder(BSTR* folder) noexcept override { return AnswerWith(folder, m_folder); }

private:
    std::wstring m_folder;
};

class LocatorWorkspace final : public ComObject<ILocatorWorkspace>
{
public:
    explicit LocatorWorkspace(std::filesystem::path folder) noexcept : m_folder(std::move(folder)) {}

    STDMETHODIMP GetLocatorName(const wchar_t* baseName, ILocatorName** name) noexcept override
    {
        return Answer(name, [&] {
            // The extension is appended, not replaced, so a base name with a dot keeps all its
            // parts: "town.north" becomes "town.north.locator".
            const auto file = m_folder / (std::wstring(TextOf(baseName)) + LocatorExtension);
            // Checked here because NameOfLocatorFile accepts paths to files that do not exist.
            ThrowUnless(std::filesystem::is_regular_file(file), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
            return NameOfLocatorFile(file);
        });
    }

private:
    const std::filesystem::path m_folder;
};

class LocatorWorkspaceName final : public ComObject<ILocatorWorkspaceName>
{
public:
    STDMETHODIMP putref_WorkspaceName(IWorkspaceName* name) noexcept override { return Store(m_name, name); }

    STDMETHODIMP Open(ILocatorWorkspace** workspace) noexcept override
    {
        // The folder is read at this moment. A location set on the workspace name before this call
        // counts; one set later does not reach the workspace already made.
        return Answer(workspace, [&] { return Make<LocatorWorkspace>(Require(m_name, &IWorkspaceName::get_Folder)); });
    }

private:
    ComPtr<IWorkspaceName> m_name;
};

// Carries the path just as it was given, without making it absolute as a locator name does.
class FileItem final : public ComObject<IFileItem>
{
public:
    explicit FileItem(std::wstring_view path) : m_path(path) {}

    STDMETHODIMP get_Path(BSTR* path) noexcept override { return AnswerWith(path, m_path); }

private:
    const std::wstring m_path;
};

// With anyFile the pattern is "*.*" and a chosen file becomes a plain path item; otherwise it is
// "*.locator" and the file becomes a locator name.
template <bool anyFile> class Filter final : public ComObject<IBrowseFilter>
{
public:
    STDMETHODIMP get_Description(BSTR* description) noexcept override
    {
        return Answer(description, [] {
            return LoadText(ModuleInstance(), anyFile ? IDS_LOCATOR_FILE_FILTER : IDS_LOCATOR_FILTER);
        });
    }

    STDMETHODIMP get_Pattern(BSTR* pattern) noexcept override
    {
        return Answer(pattern, [] { return L'*' + std::wstring(anyFile ? L".*" : LocatorExtension); });
    }

    STDMETHODIMP ItemOfFile(const wchar_t* path, IUnknown** item) noexcept override
    {
        return Answer(item, [&] {
            // Both branches are brought to IUnknown because the two sides of a conditional need
            // one common type.
            return anyFile ? As<IUnknown>(Make<FileItem>(TextOf(path))) : As<IUnknown>(NameOfLocatorFile(TextOf(path)));
        });
    }
};

// Each of these statics ties a class id to the function that creates its object.
const PlatformClass sourceClass(CLSID_LocatorSource, CreateInstanceOf<LocatorSource>);
const PlatformClass persisterClass(CLSID_LocatorNamePersister, CreateInstanceOf<NamePersister>);
const PlatformClass workspaceNameClass(CLSID_WorkspaceName, CreateInstanceOf<WorkspaceName>);
const PlatformClass locatorWorkspaceNameClass(CLSID_LocatorWorkspaceName, CreateInstanceOf<LocatorWorkspaceName>);
const PlatformClass locatorFilterClass(CLSID_LocatorFilter, CreateInstanceOf<Filter<false>>);
const PlatformClass fileFilterClass(CLSID_LocatorFileFilter, CreateInstanceOf<Filter<true>>);

} // namespace
} // namespace zuvo::platform
