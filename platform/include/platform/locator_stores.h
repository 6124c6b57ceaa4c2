// Where locators come from: the installation, files, stored names and an application's own list.
#pragma once

#include "platform/locators.h"

inline constexpr CLSID CLSID_LocatorSource = zuvo::ParseGuid("CB3D83D2-2FB4-4B16-A0D2-17B0F2644188");
inline constexpr CLSID CLSID_LocatorNamePersister = zuvo::ParseGuid("873937B1-6357-434B-B55D-03EF0CFC7975");
inline constexpr CLSID CLSID_WorkspaceName = zuvo::ParseGuid("94E2CCF2-2D98-479A-884E-6FA8E72E5D81");
inline constexpr CLSID CLSID_LocatorWorkspaceName = zuvo::ParseGuid("B357C7F6-F2B4-473F-B70A-8C2670EBA350");
inline constexpr CLSID CLSID_LocatorManager = zuvo::ParseGuid("33C72EA8-994B-4290-8102-900A8171547D");

// An `IHostFindPage` and `ILocatorPage`, for the locators of the manager.
inline constexpr CLSID CLSID_HostAddressPage = zuvo::ParseGuid("3C4EB74F-448A-4CDE-BEA5-4925DB3CD53D");

// Filters for the object browser. The items of the first answer `ILocatorName`, those of the second `IFileItem`.
inline constexpr CLSID CLSID_LocatorFilter = zuvo::ParseGuid("E201A5EF-2B6E-4750-873C-97E07AD9BC69");
inline constexpr CLSID CLSID_LocatorFileFilter = zuvo::ParseGuid("FDD06514-4B66-4B35-A00F-4BC11CDB97ED");

// The factory of the workspaces that are a folder of files.
inline constexpr wchar_t FolderWorkspaceFactory[] = L"zuvoDataSourcesFile.ShapefileWorkspaceFactory";

// The locators that come with the platform: those in the folder "locators" of its installation.
ZUVO_INTERFACE(ILocatorSource, "C11B84E6-FBA4-4D8D-A436-F1CB27415F22");
struct ILocatorSource : IUnknown
{
    // Reads the folder; call it first.
    ZUVO_METHOD Reset() noexcept = 0;

    // S_FALSE and null at the end.
    ZUVO_METHOD Next(ILocator** locator) noexcept = 0;
};

ZUVO_INTERFACE(ILocatorNamePersister, "43B04EE7-310F-47DD-BD51-A022D93B14BA");
struct ILocatorNamePersister : IUnknown
{
    ZUVO_METHOD TextOfName(ILocatorName* name, BSTR* text) noexcept = 0;
    ZUVO_METHOD NameOfText(const wchar_t* text, ILocatorName** name) noexcept = 0;
};

ZUVO_INTERFACE(IWorkspaceName, "4FF3125A-0591-4778-9744-1B4C68F3B617");
struct IWorkspaceName : IUnknown
{
    // E_INVALIDARG for a factory that the platform does not have.
    ZUVO_METHOD SetLocation(const wchar_t* folder, const wchar_t* factory) noexcept = 0;
    ZUVO_METHOD get_Folder(BSTR* folder) noexcept = 0;
};

ZUVO_INTERFACE(ILocatorWorkspace, "278DDF1D-6499-4874-A7AB-57BB495ECD79");
struct ILocatorWorkspace : IUnknown
{
    // By the base name of its file; fails when there is none.
    ZUVO_METHOD GetLocatorName(const wchar_t* baseName, ILocatorName** name) noexcept = 0;
};

ZUVO_INTERFACE(ILocatorWorkspaceName, "569F88DF-D4F6-4EC9-B4B6-A55462CDF8A3");
struct ILocatorWorkspaceName : IUnknown
{
    ZUVO_METHOD putref_WorkspaceName(IWorkspaceName* name) noexcept = 0;
    ZUVO_METHOD Open(ILocatorWorkspace** workspace) noexcept = 0;
};

// An application's locators: those of the source, then those that its user has added. All managers with the same hook
// share them, and the application's Find windows hear of every change.
ZUVO_INTERFACE(ILocatorManager, "E1C31836-7454-40FA-95FC-67D5022023AA");
struct ILocatorManager : IUnknown
{
    // Refuses any hook but an application's. Until it has one, the other operations fail.
    ZUVO_METHOD putref_Hook(IDispatch* hook) noexcept = 0;

    // -1 until one is selected.
    ZUVO_METHOD get_CurrentIndex(long* index) noexcept = 0;
    ZUVO_METHOD Select(long index) noexcept = 0;
    ZUVO_METHOD get_Count(long* count) noexcept = 0;

    // -1 for a locator that is not in the list.
    ZUVO_METHOD IndexOf(ILocator* locator, long* index) noexcept = 0;
    ZUVO_METHOD get_Locator(long index, ILocator** locator) noexcept = 0;

    // Null when the user adds none.
    ZUVO_METHOD AddWithDialog(HWND owner, ILocator** locator) noexcept = 0;
};
