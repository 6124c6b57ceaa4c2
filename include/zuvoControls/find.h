// The Find window and its pages. A class joins the window by registering in `CATID_MapFindPages` or
// `CATID_GlobeFindPages` and answering `IFindTab`.
#pragma once

#include "platform/categories.h"
#include "platform/map.h"
#include "zuvoControls/classes.h"

// What a page tells the window. A page may keep its reference: that keeps no window alive, and both operations answer
// E_FAIL once the window is gone. The same object answers `IFindTabEmbedded` for the window's address page.
ZUVO_INTERFACE(IFindTabEvents, "0BD9992B-E258-4221-955B-3DC1D7E7AE76");
struct IFindTabEvents : IUnknown
{
    // The page's columns or its window changed. S_FALSE while the window is hidden: it catches up when it is shown.
    ZUVO_METHOD OnPageChanged() noexcept = 0;

    // VARIANT_TRUE searches only when the results area is open; any other value acts as the Find button.
    ZUVO_METHOD RequestFind(VARIANT_BOOL now) noexcept = 0;
};

// Takes the rows of one search, and is of no use after `IFindTab::Find` has returned.
ZUVO_INTERFACE(IFindDlgUpdate, "ABE18320-0BC0-4FC4-9BB4-9D346D1FBD20");
struct IFindDlgUpdate : IUnknown
{
    ZUVO_METHOD get_HookTarget(IUnknown** target) noexcept = 0;

    // These two describe the next row. Its object, a VT_UNKNOWN, is what clicks and menu commands get.
    ZUVO_METHOD put_RowObject(VARIANT object) noexcept = 0;
    ZUVO_METHOD put_CellText(long column, BSTR text) noexcept = 0;
    ZUVO_METHOD get_ColumnCount(long* count) noexcept = 0;

    // E_FAIL when the window is gone, or the user has turned to another page.
    ZUVO_METHOD AddRow() noexcept = 0;

    // Lets the user press Stop, and do anything else. When the answer is true the host is quitting: end the search.
    ZUVO_METHOD PumpMessages(VARIANT_BOOL* quit) noexcept = 0;

    // Also shows the rows so far. The two numbers are not used.
    ZUVO_METHOD FlashObject(IUnknown* object, long, long) noexcept = 0;
};

// One page. Every operation but `Find` can be called while `Find` pumps messages.
ZUVO_INTERFACE(IFindTab, "B9D80431-9018-4A55-B345-4ACA789E9F0E");
struct IFindTab : IUnknown
{
    // A page that fails here, in `get_hWnd` or in `get_Caption` is left out.
    ZUVO_METHOD Init(IDispatch* hook, IFindTabEvents* events) noexcept = 0;

    // The map or the hook has changed.
    ZUVO_METHOD Refresh() noexcept = 0;
    ZUVO_METHOD get_Caption(BSTR* caption) noexcept = 0;
    ZUVO_METHOD get_ColumnCount(long* count) noexcept = 0;
    ZUVO_METHOD get_ColumnName(long index, BSTR* name) noexcept = 0;

    // In horizontal dialog units.
    ZUVO_METHOD get_ColumnWidth(long index, long* width) noexcept = 0;

    // A UID object that names the class of the rows' menu, which answers `IMenuDef` and `IMenuDefaultAction`.
    ZUVO_METHOD get_ContextMenu(IUnknown** uid) noexcept = 0;

    // Writes every row before it returns, and pumps messages between its units of work.
    ZUVO_METHOD Find(IFindDlgUpdate* writer) noexcept = 0;
    ZUVO_METHOD Stop() noexcept = 0;

    // Stops too, and may reset the page's inputs.
    ZUVO_METHOD NewSearch() noexcept = 0;

    // The set holds the object of the row under a single click, if there is one.
    ZUVO_METHOD OnRowsClicked(IObjectSet* rows, IActiveView* view) noexcept = 0;

    // The Find window adopts this window, and destroys it with its own.
    ZUVO_METHOD get_hWnd(OLE_HANDLE* window) noexcept = 0;
};

ZUVO_INTERFACE(IFindTabAdmin, "9551B263-8A21-418A-9566-2B1FDCAF622F");
struct IFindTabAdmin : IUnknown
{
    // The layer becomes the scope of the page's searches.
    ZUVO_METHOD SelectLayer(ILayer* layer) noexcept = 0;
};

ZUVO_INTERFACE(IFindTabAppHelper, "57C5D819-5AC1-41D0-B99F-0BA8DA5C4C33");
struct IFindTabAppHelper : IUnknown
{
    // The object that an adapter presents as a page.
    ZUVO_METHOD putref_AppObject(IUnknown* object) noexcept = 0;

    // The chosen rows before a menu command, and null when the menu has closed.
    ZUVO_METHOD putref_SelectedRows(IObjectSet* rows) noexcept = 0;
    ZUVO_METHOD Reserved(long, long, long) noexcept = 0;
};

// A page that searches with a locator. The window object passes these on to its address page.
ZUVO_INTERFACE(IFindTabEmbedded, "5C2EBE4A-8CAE-4F52-9F47-F99A716DBB93");
struct IFindTabEmbedded : IUnknown
{
    ZUVO_METHOD putref_Locator(IUnknown* locator) noexcept = 0;

    // Loads the inputs of the chosen locator again.
    ZUVO_METHOD ResetAddressUI() noexcept = 0;

    // By its index in the host's locator manager.
    ZUVO_METHOD SelectLocator(long index) noexcept = 0;
};

// Marks an address page; the first one is the window's.
ZUVO_INTERFACE(IFindTabAddress, "70030D5B-4FEB-4A09-BDAC-E25B7C51586B");
struct IFindTabAddress : IUnknown
{
};

// The window object, `CLSID_FindDlg`. Releasing it closes its window.
ZUVO_INTERFACE(IFindDlg, "972324B5-66FF-468B-9CEB-3D9746910273");
struct IFindDlg : IUnknown
{
    // The category of the pages, as a UID object; the map's until it is set.
    ZUVO_METHOD putref_CategoryUID(IUnknown* uid) noexcept = 0;
    ZUVO_METHOD ShowDialog(VARIANT_BOOL show) noexcept = 0;

    // Makes the window, hidden, under the hook's.
    ZUVO_METHOD Create(IDispatch* hook) noexcept = 0;
};

// Answered by the window object and, from their first click on, by both Find commands.
ZUVO_INTERFACE(IFindCmdAdmin, "9A7CC38F-CF8E-45E6-89A5-89A662E6F20D");
struct IFindCmdAdmin : IUnknown
{
    ZUVO_METHOD ShowDialog(VARIANT_BOOL show) noexcept = 0;
    ZUVO_METHOD get_Visible(VARIANT_BOOL* visible) noexcept = 0;
    ZUVO_METHOD SelectLayer(ILayer* layer) noexcept = 0;
};

// The row object of an address candidate, `CLSID_CorvaneAddressFindData`.
ZUVO_INTERFACE(ICorvaneAddressFindData, "C449F1E8-4DCC-428F-8A31-C01013684526");
struct ICorvaneAddressFindData : IUnknown
{
    ZUVO_METHOD get_Shape(IGeometry** shape) noexcept = 0;
    ZUVO_METHOD putref_Shape(IGeometry* shape) noexcept = 0;

    // The address as the user typed it.
    ZUVO_METHOD get_Text(BSTR* text) noexcept = 0;
    ZUVO_METHOD put_Text(BSTR text) noexcept = 0;

    // All that the locator told of the candidate.
    ZUVO_METHOD get_Values(IPropertySet** values) noexcept = 0;
    ZUVO_METHOD putref_Values(IPropertySet* values) noexcept = 0;
};
