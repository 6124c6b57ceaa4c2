/*
 * Fills a drop-down with fixed texts followed by a map's layers, then selects entries from code
 * and as a user would. The fixture is also the control's validation callback and turns raster
 * layers away. Texts are identified by the number attached to them and layers by their object,
 * which lets a choice be found again after the list is rebuilt.
 */
#include "platform/layers_drop_down.h"

#include "parent_window.h"
#include "support/menus.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Texts = std::vector<std::wstring>;

class LayersDropDownTest : public testing::Test, IValidateLayersCallback
{
protected:
    void SetUp() override
    {
        // The class must be registered before a window of it can be created. The fatal assertions
        // need a function returning void, which is why this is not in a constructor.
        ASSERT_TRUE(MapLayersDropDown::RegisterClassW(ModuleInstance()));
        control = parent.AddControl(MapLayersDropDown::ClassName, WS_TABSTOP, {0, 0, 200, 20});
        dropDown = MapLayersDropDown::FromWindow(control);
        ASSERT_TRUE(dropDown);
        dropDown->put_ValidationCallback(this);
        dropDown->putref_Map(map);
        Refill();
    }

    void Refill() const
    {
        // The numbers 1 and 3 differ from the positions 0 and 1 and leave 2 unused, so a mix-up
        // between position and number shows.
        dropDown->RemoveAllTextItems();
        dropDown->SetTextItemData(dropDown->InsertTextItem(L"<Visible>", -1), 1);
        dropDown->SetTextItemData(dropDown->InsertTextItem(L"<All>", -1), 3);
        dropDown->RefreshList();
    }

    long TextData() const
    {
        long data = -1;
        dropDown->get_SelectedTextData(&data);
        return data;
    }

    bool ValidateLayer(IBasicMap*, ILayer* layer) noexcept override { return !Is<IRasterLayer>(layer); }

    static ComPtr<ILayer> Layer(const wchar_t* name) { return MakeLayer({name, {{PointAt(0, 0), {L"A"}}}}); }

    ComPtr<ILayer> wells = Layer(L"Wells");
    ComPtr<ILayer> pipes = Layer(L"Pipes");
    // Declared after the layers it is built from and before the parent window, which is therefore
    // destroyed while the map still exists.
    ComPtr<IMap> map = MakeMap({wells, MakeGroup(L"Water", {MakeRasterLayer(L"Aerial", {0, 0, 1, 1}, 0), pipes})});
    ParentWindow parent;
    HWND control = nullptr;
    MapLayersDropDown* dropDown = nullptr;
};

TEST_F(LayersDropDownTest, ListsTheTextsAndThenTheAcceptedLayers)
{
    // Aerial is missing because the callback refuses it, but its group and its sibling Pipes stay.
    EXPECT_EQ(DropDownEntries(control), (Texts{L"<Visible>", L"<All>", L"Wells", L"Water", L"Pipes"}));
    EXPECT_EQ(TextData(), 1);
}

TEST_F(LayersDropDownTest, TellsItsParentOfTheUsersChoicesOnly)
{
    EXPECT_EQ(dropDown->SelectTextItem(3), S_OK);
    // No text carries the number 2, so the call reports S_FALSE and the choice of <All> stands.
    EXPECT_EQ(dropDown->SelectTextItem(2), S_FALSE);
    EXPECT_EQ(Get(dropDown, &MapLayersDropDown::get_SelectedText), L"<All>");
    EXPECT_FALSE(Get(dropDown, &MapLayersDropDown::get_SelectedLayer));

    ChooseDropDownEntry(control, L"Pipes");
    EXPECT_EQ(Get(dropDown, &MapLayersDropDown::get_SelectedLayer).Get(), pipes.Get());
    EXPECT_EQ(TextData(), -1);
    // The count runs from the window's creation, so 1 also proves that the selections made from
    // code above sent nothing.
    EXPECT_EQ(parent.Received(WM_COMMAND, MAKEWPARAM(ParentWindow::ControlId, CBN_SELCHANGE)), 1);
}

TEST_F(LayersDropDownTest, AChoiceOutlastsARefillThatListsItAgain)
{
    ChooseDropDownEntry(control, L"<All>");
    Refill();
    EXPECT_EQ(TextData(), 3);

    dropDown->SelectLayer(wells);
    Refill();
    EXPECT_EQ(DropDownChoice(control), L"Wells");

    map->RemoveLayer(wells);
    Refill();
    // Wells can no longer be listed, so the choice falls back to the first entry.
    EXPECT_EQ(DropDownChoice(control), L"<Visible>");
}

} // namespace
} // namespace zuvo::test
