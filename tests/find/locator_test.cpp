// The platform's locators, and the page that searches with one.
#include "framework/text.h"
#include "platform/commands.h"
#include "platform/locator_stores.h"
#include "resources/find_ids.h"
#include "support/environment.h"
#include "support/menus.h"
#include "support/test_host.h"
#include "zuvoControls/find.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Texts = std::vector<std::wstring>;

ComPtr<ILocator> SampleLocator(const char* file)
{
    const auto name = Require(Create<ILocatorNamePersister>(CLSID_LocatorNamePersister),
                              &ILocatorNamePersister::NameOfText, SourceFile("samples").append(file).c_str());
    return As<ILocator>(Require(name, &ILocatorName::Open));
}

struct Field final : ComObject<ILocatorField>
{
    Field(const wchar_t* fieldName, FieldType fieldType = FieldType::Text) : name(fieldName), type(fieldType) {}

    STDMETHODIMP get_Key(BSTR* key) noexcept override { return AnswerWith(key, name); }
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override { return AnswerWith(caption, name); }
    STDMETHODIMP get_Type(FieldType* out) noexcept override { return AnswerWith(out, type); }
    STDMETHODIMP get_Length(long* length) noexcept override { return AnswerWith(length, 20L); }

    std::wstring name;
    FieldType type;
};

// Has no inputs. Its candidates have the given scores, and it matches from 80 on.
struct ScriptedLocator final : ComObject<ILocator, ICandidateSearch, ILocatorScoring, IAlternateFields>
{
    STDMETHODIMP get_Description(BSTR* text) noexcept override { return AnswerWith(text, L"Scripted"); }
    STDMETHODIMP get_Kind(BSTR* kind) noexcept override { return AnswerWith(kind, AddressLocatorKind); }
    STDMETHODIMP get_MinimumScore(long* score) noexcept override { return AnswerWith(score, 80L); }
    STDMETHODIMP put_DecisiveScore(long) noexcept override { return S_OK; }
    // With alternate set, the locator says that its alternate fields apply and then fails to hand
    // them over in get_AlternateFields. A test uses this to leave the page without columns.
    STDMETHODIMP AppliesTo(IPropertySet*, VARIANT_BOOL* applies) noexcept override
    {
        return AnswerWith(applies, alternate);
    }
    STDMETHODIMP get_AlternateFields(IArray**) noexcept override { return E_FAIL; }

    // SCORE and pct_along are spelled Score and Pct_along in the candidates, so their values turn
    // up only if keys are matched without regard to case. The two geometry fields get no cell: a
    // row reads "80|0.13".
    STDMETHODIMP get_ResultFields(IArray** fields) noexcept override
    {
        return Answer(fields, [] {
            auto all = Create<IArray>(CLSID_ObjectArray);
            for (const auto& field : {Make<Field>(L"SCORE"), Make<Field>(L"Place", FieldType::Geometry),
                                      Make<Field>(L"Extent", FieldType::Geometry), Make<Field>(L"pct_along")})
                all->Add(field);
            return all;
        });
    }

    STDMETHODIMP FindCandidates(IPropertySet*, IArray** candidates) noexcept override
    {
        return Answer(candidates, [&] {
            auto all = Create<IArray>(CLSID_ObjectArray);
            for (const double score : scores)
            {
                const auto values = Create<IPropertySet>(CLSID_PropertySet);
                values->put_Value(L"Score", Variant(score));
                values->put_Value(L"Place", Variant(PointAt(score, 0).Get()));
                values->put_Value(L"Pct_along", Variant(0.125));
                all->Add(values);
            }
            return all;
        });
    }

    std::vector<double> scores;
    bool alternate = false;
};

// Stands for the Find window. A row is its cells with a bar between them.
struct Listener final : ComObject<IFindTabEvents, IFindDlgUpdate>
{
    STDMETHODIMP OnPageChanged() noexcept override
    {
        ++pageChanges;
        return S_OK;
    }
    STDMETHODIMP RequestFind(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_HookTarget(IUnknown**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_ColumnCount(long*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_RowObject(VARIANT object) noexcept override
    {
        objects.push_back(As<ICorvaneAddressFindData>(ObjectIn(object)));
        return S_OK;
    }
    STDMETHODIMP put_CellText(long column, BSTR text) noexcept override
    {
        // Cells have to come in column order, since the text is just appended: "80" in column 0
        // and "0.13" in column 1 give "80|0.13".
        nextRow.append(column > 0 ? L"|" : L"").append(TextOf(text));
        return S_OK;
    }
    STDMETHODIMP AddRow() noexcept override
    {
        // The exchange empties nextRow for the next row. A row that got no cells is still kept, as
        // an empty text.
        rows.push_back(std::exchange(nextRow, {}));
        return S_OK;
    }
    // An unset onPump means no quit. It is tested first because calling an empty std::function
    // throws, and an exception that leaves a noexcept method ends the process.
    STDMETHODIMP PumpMessages(VARIANT_BOOL* quit) noexcept override { return AnswerWith(quit, onPump && onPump()); }
    STDMETHODIMP FlashObject(IUnknown* object, long, long) noexcept override
    {
        flashed = PositionOf(As<IPoint>(object));
        return S_OK;
    }

    std::function<bool()> onPump;
    int pageChanges = 0;
    std::wstring nextRow;
    Texts rows;
    std::vector<ComPtr<ICorvaneAddressFindData>> objects;
    std::optional<Vertex> flashed;
};

// Members are built in the order of their declaration, so host and listener exist before the page,
// and the fixture lets go of the page first.
class LocatorPage : public testing::Test
{
protected:
    LocatorPage() { Check(m_page->Init(m_host.Hook(), m_window)); }

    HWND Handle() const { return FromOleHandle<HWND>(Get(m_page, &IFindTab::get_hWnd)); }
    HRESULT Use(IUnknown* locator) const { return As<IFindTabEmbedded>(m_page)->putref_Locator(locator); }

    // In tab order.
    std::vector<HWND> Inputs() const
    {
        std::vector<HWND> inputs;
        for (HWND input = nullptr; (input = FindWindowExW(Handle(), input, WC_COMBOBOXW, nullptr));)
            inputs.push_back(input);
        return inputs;
    }

    // Fills the first inputs and leaves the others as they are, so Search() repeats the former
    // search. More texts than inputs make at() throw. The answer refers to the listener's own
    // rows, which the next call clears.
    const Texts& Search(const Texts& texts = {}) const
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            SetWindowTextW(Inputs().at(i), texts[i].c_str());
        // pageChanges is not reset, so it counts over all searches of a test.
        m_window->rows.clear();
        m_window->objects.clear();
        m_window->flashed.reset();
        EXPECT_EQ(m_page->Find(m_window), S_OK);
        return m_window->rows;
    }

    TestHost m_host;
    const ComPtr<Listener> m_window = Make<Listener>();
    const ComPtr<IFindTab> m_page = Create<IFindTab>(CLSID_FindTabEmbeddedCorvaneLocator);
};

TEST_F(LocatorPage, PlacesHouseNumbersAlongTheStreets)
{
    Use(SampleLocator("town/streets.locator"));
    // 305 in 301-309 is 4 of 8 along, hence 50. The ends show as 10 and 90, not 0 and 100: 101 in
    // 101-109 gives 10, and 410 in 402-410 gives 90. A number past the end, 350, falls back to 310
    // with a lower score.
    const std::pair<Texts, const wchar_t*> cases[] = {
        {{L"305", L"Markte Street"}, L"92|305 Market Street|Left|301-309|50"},
        {{L"", L"410 market st."}, L"90|410 Market Street|Right|402-410|90"},
        {{L"350", L"Market Street"}, L"80|310 Market Street|Right|302-310|90"},
        {{L"", L"Hill Road"}, L"90|101 Hill Road|Left|101-109|10"},
    };
    for (const auto& [typed, best] : cases)
        EXPECT_EQ(Search(typed).at(0), best);
    EXPECT_EQ(Search({L"5", L"Xyzzy"}), Texts{});

    // The corners of the parcel with this address.
    Search({L"101", L"River Road"});
    const auto parcel =
        PolygonOf({{500192.6, 5500179.5}, {500215.4, 5500183.6}, {500213.5, 5500220.6}, {500190.7, 5500216.5}});
    const auto row = m_window->objects.at(0);
    EXPECT_TRUE(Get(parcel, &IGeometry::Intersects, Get(row, &ICorvaneAddressFindData::get_Shape)));
    // This text is the inputs with a comma between them, unlike the form of a cell, "305 Market
    // Street".
    EXPECT_EQ(Get(row, &ICorvaneAddressFindData::get_Text), L"101, River Road");
}

TEST_F(LocatorPage, ChangesItsColumnsForACrossingAndBack)
{
    Use(SampleLocator("town/streets.locator"));
    EXPECT_EQ(Search({L"", L"River Road", L"Birch Avenue"}).at(0), L"100|River Road & Birch Avenue");
    EXPECT_EQ(m_window->flashed.value().x, 500315);
    EXPECT_EQ(Get(m_page, &IFindTab::get_ColumnCount), 2);
    // Repeats the crossing with the inputs untouched. The count is still 1 after it, so columns
    // that stay the same are not announced again.
    Search();
    EXPECT_EQ(m_window->pageChanges, 1);
    // The empty third text is needed: leaving it out would keep Birch Avenue in its input and
    // search for the crossing again.
    Search({L"", L"River Road", L""});
    EXPECT_EQ(Get(m_page, &IFindTab::get_ColumnCount), 5);
    EXPECT_EQ(m_window->pageChanges, 2);
}

TEST_F(LocatorPage, FlashesACityAtEverySearchAndKeepsTheHistory)
{
    Use(SampleLocator("world/cities.locator"));
    ASSERT_EQ(Inputs().size(), 1);
    for (const wchar_t* typed : {L"Santago, Chile", L"S\u00e3o Paulo", L"santago, chile"})
    {
        Search({typed});
        EXPECT_TRUE(m_window->flashed) << ToUtf8(typed);
    }
    EXPECT_EQ(m_window->rows.at(0), L"93|Santiago|Chile");
    // Three searches leave two entries. The last text differs from the first in case alone, so it
    // replaces it and stands at the end as the latest.
    EXPECT_EQ(DropDownEntries(Inputs()[0]), (Texts{L"S\u00e3o Paulo", L"santago, chile"}));
}

TEST_F(LocatorPage, FlashesTheFirstCandidateOnlyWhenItAloneMatches)
{
    const auto locator = Make<ScriptedLocator>();
    Use(locator->Unknown());
    // The rounded score is what counts: 79.8 becomes 80 and matches, 79.2 becomes 79 and does not,
    // so the first stands alone. In {79, 95} one candidate matches, but it is not the first, and
    // in {90, 10, 85} the third matches too.
    const std::pair<std::vector<double>, bool> cases[] = {
        {{}, false}, {{90, 80}, false}, {{79, 95}, false}, {{90, 10, 85}, false}, {{79.8, 79.2}, true}};
    for (const auto& [scores, flashes] : cases)
    {
        locator->scores = scores;
        EXPECT_EQ(Search().size(), scores.size());
        EXPECT_EQ(m_window->flashed.has_value(), flashes) << testing::PrintToString(scores);
    }
    EXPECT_EQ(m_window->rows, (Texts{L"80|0.13", L"79|0.13"}));
}

TEST_F(LocatorPage, HasNoColumnsWhenTheLocatorCannotTellThem)
{
    const auto locator = Make<ScriptedLocator>();
    locator->scores = {90};
    Use(locator->Unknown());
    EXPECT_EQ(Get(m_page, &IFindTab::get_ColumnWidth, 1), 40);

    locator->alternate = true;
    const MessageBoxAnswer box(L"Find Location");
    // The candidate still gets its row, which has no cells and so reads as an empty text.
    EXPECT_EQ(Search(), Texts{L""});
    EXPECT_TRUE(box.Text().starts_with(L"The system was unable to find out what fields"));
    EXPECT_EQ(Get(m_page, &IFindTab::get_ColumnCount), 0);
    EXPECT_EQ(m_page->get_ColumnName(0, Bstr().Put()), S_FALSE);

    // A point is no locator. The page does not go on with the former one either, as the Find after
    // it answers S_FALSE.
    EXPECT_EQ(Use(PointAt(0, 0)), E_FAIL);
    EXPECT_EQ(m_page->Find(m_window), S_FALSE);
}

TEST_F(LocatorPage, EndsItsSearchAtWhicheverPumpItIsDisturbed)
{
    const auto parcels = SampleLocator("town/parcels.locator");
    // The last two answer false when their call succeeds, so the pump reports no quit and the
    // search has to notice the change itself.
    const std::function<bool()> disturbances[] = {
        [] { return true; },
        [&] { return FAILED(m_page->NewSearch()); },
        [&] { return FAILED(Use(SampleLocator("world/cities.locator"))); },
    };
    for (const auto& disturb : disturbances)
    {
        // One pump for each of the seven inputs, then one before each row.
        for (const auto& [pump, rows] : {std::pair(2, 0), std::pair(10, 2)})
        {
            // Needed in every round, since the third disturbance leaves another locator in the
            // page.
            Use(parcels);
            // The lambda keeps its own count, so disturb runs at one pump and not at later ones,
            // where left is negative. Pump 10 is the third after the seven inputs and comes before
            // the third row, so two rows are out.
            m_window->onPump = [&, left = pump]() mutable { return --left == 0 && disturb(); };
            EXPECT_EQ(Search({L"101 River Road"}).size(), rows);
            EXPECT_FALSE(m_window->flashed);
        }
    }
}

TEST_F(LocatorPage, ScrollsManyInputsAndKeepsTextsWhoseCaptionStays)
{
    const auto scrolls = [&] { return (GetWindowStyle(Handle()) & WS_VSCROLL) != 0; };
    ShowWindow(Handle(), SW_SHOW);
    const RECT page = ScreenRect(Handle());
    Use(SampleLocator("town/streets.locator"));
    EXPECT_FALSE(scrolls());
    EXPECT_EQ(ScreenRect(Inputs()[0]).right, page.right);
    // Typed into the second input, the text turns up in the first one of the next locator: it
    // follows the caption, not the position.
    SetWindowTextW(Inputs()[1], L"Mill Street");

    Use(SampleLocator("town/parcels.locator"));
    ASSERT_EQ(Inputs().size(), 7);
    EXPECT_TRUE(scrolls());
    EXPECT_EQ(WindowText(Inputs()[0]), L"Mill Street");
    EXPECT_GT(ScreenRect(Inputs().back()).bottom, page.bottom);
    Send(Handle(), WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_LE(ScreenRect(Inputs().back()).bottom, page.bottom);
    PlaceWindow(Handle(), {0, 0, 300, Height(page)});
    EXPECT_EQ(RectInParent(Inputs()[0]).right, 300 - GetSystemMetrics(SM_CXVSCROLL) - 4);

    // New rows start at the top, wherever the old ones were scrolled to.
    m_page->Refresh();
    // One line down puts the first input at -1. An offset kept from the page down would put it
    // higher still.
    Send(Handle(), WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(RectInParent(Inputs()[0]).top, -1);
}

} // namespace
} // namespace zuvo::test
