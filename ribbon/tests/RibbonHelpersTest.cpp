/*
 * Exercises the helpers and factory methods that put groups, buttons, popups, combos and galleries
 * on a ribbon tab. Nearly every test starts from the fixture's tab, adds a group to it, adds
 * controls to that group, and then checks two places: the returned control, and what the factory
 * and the command bars now hold under the same id. Ids double as string-table keys, so the
 * expected captions and tooltips are the Polish texts of the numbers passed in. Many helpers are
 * also called with a null owner, which must give null or do nothing rather than crash.
 */
#include "ribbon/tests/RibbonTestSupport.h"

#include "platform/core/StyleTextField.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/RibbonBar.h"
#include "platform/core/Settings.h"
#include "platform/util/OPath.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/ControlGalleryEx.h"
#include "ribbon/IApplicationThemeHost.h"
#include "ribbon/InstalledFonts.h"
#include "ribbon/MainStylesGalleryCtrl.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/LineTypeGalleryItem.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/StylePreviewGalleryHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

using HelpersFixture = RibbonFactoryFixture;

TEST_F(HelpersFixture, GroupCaptionsComeFromTheStringTable)
{
    // Counting from the starting value keeps the test independent of any groups the tab already
    // has.
    const int before = tab->GetGroupCount();
    RibbonGroup* single = AddRibbonGroup(tab, 20);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetCaption(), L"Opcje wyświetlania");
    EXPECT_EQ(single->GetID(), 20u);
    RibbonGroup* twoLines = AddRibbonGroup(tab, 113);
    ASSERT_NE(twoLines, nullptr);
    EXPECT_EQ(twoLines->GetCaption(), L"Pionowa linia siatki");
    EXPECT_EQ(AddRibbonGroup(tab, 1), nullptr) << "no string";
    EXPECT_EQ(AddRibbonGroup(nullptr, 20), nullptr);
    // Only the two successful calls may add a group. The missing string and the null tab must
    // leave no half-made group behind, so the count is before + 2 and the last index is before +
    // 1.
    ASSERT_EQ(tab->GetGroupCount(), before + 2);
    EXPECT_EQ(tab->GetGroup(before + 1), twoLines) << "appended after the last group";
}

TEST_F(HelpersFixture, ControlsTakeTheirTooltipFromTheTextOfTheirId)
{
    RibbonGroup* group = AddRibbonGroup(tab, 20);
    Control* control = AddGroupControl(group, ControlType::Button, 26);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetTooltip(), L"Przywróć");
    // The description keeps its markup and its inner line break; only the title is split off into
    // the tooltip.
    EXPECT_EQ(control->GetDescription(),
              L"Umożliwia przywrócenie wszystkich parametrów wyświetlania, znajdujących się w tym panelu oraz na "
              L"zakładce <b><i>Tabela</i></b> w grupie <b><i>Opcje wyświetlania</i></b>.\nParametry zostaną "
              L"przywrócone do wartości zgodnych z bieżącym stylem okna.");
    Control* titleOnly = AddGroupControlObject(group, std::make_unique<Control>(ControlType::Button), 33393);
    EXPECT_EQ(titleOnly->GetTooltip(), L"Styl okna statystyki");
    // The text of 33393 has a title and nothing else, so the description must stay empty instead
    // of repeating the title.
    EXPECT_TRUE(titleOnly->GetDescription().empty());

    // This borrows the text of another id without changing the control's own id. That is why the
    // plain call afterwards, which goes by the control's id, brings the title of 33393 back.
    RegisterControlToolTipForId(titleOnly, 113);
    EXPECT_EQ(titleOnly->GetTooltip(), L"Pionowa linia siatki");
    RegisterControlToolTip(titleOnly);
    EXPECT_EQ(titleOnly->GetTooltip(), L"Styl okna statystyki") << "registering twice shows the same";

    EXPECT_EQ(AddGroupControl(nullptr, ControlType::Button, 26), nullptr);
    // A null control object is refused just like a null group, so callers can pass on a failed
    // creation and test only the result.
    EXPECT_EQ(AddGroupControlObject(group, nullptr, 26), nullptr);
    RegisterControlToolTip(nullptr);
}

TEST_F(HelpersFixture, ButtonsWithoutSeparatorDrawNoLineInFront)
{
    RibbonGroup* group = AddRibbonGroup(tab, 20);
    Control* first = AddRibbonGroupButton(group, 26, true);
    Control* joined = AddRibbonGroupButton(group, 27, false);
    Control* separated = AddRibbonGroupButton(group, 113, true);
    // All three get the begin-group flag after they were added, so the flag alone cannot explain
    // the different results. The first has no visible control before it, the second was added with
    // false and must ignore the flag, and the third draws its line.
    for (Control* each : {first, joined, separated})
        each->SetBeginGroup(true);
    EXPECT_FALSE(group->DrawsSeparatorBefore(first)) << "the first visible control";
    EXPECT_FALSE(group->DrawsSeparatorBefore(joined));
    EXPECT_TRUE(group->DrawsSeparatorBefore(separated));
    EXPECT_EQ(AddRibbonGroupButton(nullptr, 26, true), nullptr);
}

TEST(ReplaceCaptionUnderscores, WordsJoinWithANoBreakSpaceEverywhere)
{
    Control control(ControlType::Button);
    control.SetCaption(L"Skopiuj_z");
    control.SetTooltip(L"Skopiuj_z");
    // The name occurs twice here, so a replacement that stopped at the first underscore would fail
    // on the description.
    control.SetDescription(L"Polecenie Skopiuj_z kopiuje. Skopiuj_z!");
    ReplaceCaptionUnderscores(&control);
    EXPECT_EQ(control.GetCaption(), L"Skopiuj\u00A0z");
    EXPECT_EQ(control.GetTooltip(), L"Skopiuj\u00A0z");
    EXPECT_EQ(control.GetDescription(), L"Polecenie Skopiuj\u00A0z kopiuje. Skopiuj\u00A0z!");
    ReplaceCaptionUnderscores(nullptr);
}

TEST(SetGalleryItemToolTip, TitleBecomesTooltipAndCaption)
{
    GalleryItem item;
    // The description comes before the line break and the title after it. The title goes to both
    // the tooltip and the caption, the description only to its own field.
    SetGalleryItemToolTip(&item, L"Zmienia styl okna.\nStyl okna");
    EXPECT_EQ(item.GetToolTip(), L"Styl okna");
    EXPECT_EQ(item.GetCaption(), L"Styl okna");
    EXPECT_EQ(item.GetDescription(), L"Zmienia styl okna.");
    SetGalleryItemToolTip(nullptr, L"x");
}

TEST_F(HelpersFixture, StylePreviewIconsSkipThePlaceholders)
{
    // One call sets the icon for both sizes of the id, and each size comes from a different image.
    // The popup test further down expects the same two pairs without making this call itself.
    SetStylePreviewIcons(33393);
    const ImageManager& images = frame.bars.GetImageManager();
    EXPECT_EQ(images.GetIcon(33393, 16), (ImageManager::Icon{354, 4}));
    EXPECT_EQ(images.GetIcon(33393, 32), (ImageManager::Icon{353, 2}));
}

TEST_F(HelpersFixture, GalleriesInPopupsAreSizedKeptAndRegistered)
{
    RibbonGroup* group = AddRibbonGroup(tab, 20);
    auto* popup = static_cast<ControlPopup*>(AddGroupControl(group, ControlType::Popup, 33393));
    // The gallery is looked up in the popup's command bar below, so the popup gets that bar before
    // the gallery is added.
    AttachComplexAreaPopupBar(popup);
    factory->AddGalleryToPopup(nullptr, popup, 33395);
    auto* gallery = dynamic_cast<ControlGalleryEx*>(factory->FindGallery(33395));
    ASSERT_NE(gallery, nullptr) << "a null gallery becomes the program's gallery";
    EXPECT_EQ(popup->GetCommandBar()->GetControls().Find(33395), gallery);
    EXPECT_EQ(gallery->GetSize(), (CSize{128, 145}));
    EXPECT_TRUE(gallery->IsShowLabels());
    EXPECT_TRUE(gallery->IsShowScrollBar());
    // This compares the list objects, not their contents: the gallery and the command bars share
    // one item list per id, so items added through either are seen by both.
    EXPECT_EQ(gallery->GetItems(), frame.bars.FindItems(33395));

    // Without a popup the call must not register anything either, or the factory would go on
    // finding a gallery that sits on no bar.
    factory->AddGalleryToPopup(nullptr, nullptr, 33396);
    EXPECT_EQ(factory->FindGallery(33396), nullptr);
}

TEST_F(HelpersFixture, NumberCombosListTheirValuesUnsorted)
{
    struct Case {
        ControlComboBox* combo;
        unsigned id;
        int width;
        std::vector<int> values;
        bool dropDownList;
        CSize gallerySize;
    };
    RibbonGroup* group = AddRibbonGroup(tab, 20);
    // The gallery height is the number of values times 18 per row: 23 font sizes give 414, 8
    // element widths 144 and 7 line widths 126. The element width combo takes no id from the
    // caller, so its case also pins the 33347 it chooses itself.
    const std::vector<Case> cases = {
        {factory->AddFontSizeCombo(group, 33340), 33340, 48,
         {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 48, 56, 72, 96, 120, 150}, false,
         {64, 23 * 18}},
        {factory->AddElementWidthCombo(group), 33347, 48, {1, 2, 5, 10, 20, 50, 75, 100}, true, {64, 8 * 18}},
        {factory->AddLineWidthCombo(group, 33348), 33348, 32, {1, 2, 3, 4, 5, 6, 7}, true, {64, 7 * 18}},
    };
    for (const Case& each : cases) {
        ASSERT_NE(each.combo, nullptr) << each.id;
        EXPECT_EQ(each.combo->GetID(), each.id);
        EXPECT_EQ(each.combo->GetWidth(), each.width);
        // A sorted list box orders its entries as text, which would put 10 before 4 and 100 before
        // 2.
        EXPECT_EQ(each.combo->GetListStyle() & LBS_SORT, 0u);
        EXPECT_EQ(each.combo->IsDropDownList(), each.dropDownList);
        auto* gallery = static_cast<ControlGallery*>(each.combo->GetCommandBar()->GetControls().Find(each.id));
        ASSERT_NE(gallery, nullptr);
        EXPECT_EQ(gallery->GetSize(), each.gallerySize);
        // The font size combo is the one case that is not a pure drop-down list, and with it come
        // the scroll bar and the resizable height. The two short lists show all their rows and
        // need neither.
        EXPECT_EQ(gallery->IsShowScrollBar(), !each.dropDownList);
        EXPECT_EQ(gallery->IsResizableVertically(), !each.dropDownList);
        const auto& items = gallery->GetItems();
        ASSERT_EQ(items, frame.bars.FindItems(each.id));
        // The loop below uses the item index on the expected values, so a differing count has to
        // end the test here before it reads past them.
        ASSERT_EQ(items->GetItemCount(), static_cast<int>(each.values.size()));
        for (int i = 0; i < items->GetItemCount(); ++i) {
            // A value is stored in three forms that must agree: 48 is the item id 48, the caption
            // "48" and the integer 48 as data. The order of the items is the order of the expected
            // list.
            EXPECT_EQ(items->GetItem(i)->GetID(), each.values[i]);
            EXPECT_EQ(items->GetItem(i)->GetCaption(), std::to_wstring(each.values[i]));
            EXPECT_EQ(items->GetItem(i)->GetData(), GalleryItem::Data(each.values[i]));
        }
    }
    EXPECT_EQ(factory->AddFontSizeCombo(nullptr, 33340), nullptr);
}

TEST_F(HelpersFixture, FontNameComboListsTheInstalledFamiliesAndLeavesASpacer)
{
    RibbonGroup* group = AddRibbonGroup(tab, 20);
    ControlComboBox* combo = factory->AddFontNameCombo(group, 33341);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetWidth(), 150);
    // One call adds two controls: the combo it returns, and behind it a spacer 2 wide with the id
    // 0xFFFF. Code that counts or indexes the controls of this group has to allow for the second
    // one.
    const Controls& controls = group->GetControls();
    ASSERT_EQ(controls.GetCount(), 2);
    EXPECT_EQ(controls.GetAt(0), combo);
    EXPECT_EQ(controls.GetAt(1)->GetID(), 0xFFFFu);
    EXPECT_EQ(controls.GetAt(1)->GetWidth(), 2);

    const auto& families = InstalledFonts::Families();
    // The checks below read the first family, which needs a list that is not empty.
    ASSERT_FALSE(families.empty()) << "the set-up installs fonts";
    const auto& items = frame.bars.FindItems(33341);
    ASSERT_EQ(items->GetItemCount(), static_cast<int>(families.size()));
    EXPECT_EQ(items->GetItem(0)->GetCaption(), families.front());
    // The data holds the family name as a string, unlike the number combos, whose items hold an
    // integer.
    EXPECT_EQ(items->GetItem(0)->GetData(), GalleryItem::Data(families.front()));
    auto* gallery = static_cast<ControlGallery*>(combo->GetCommandBar()->GetControls().Find(33341));
    EXPECT_EQ(gallery->GetSize(), (CSize{290, 508}));
    // The gallery can be made taller but not wider.
    EXPECT_TRUE(gallery->IsResizableVertically());
    EXPECT_FALSE(gallery->IsResizableHorizontally());
}

TEST_F(HelpersFixture, LineTypeComboOffersTheFivePenStyles)
{
    RibbonGroup* group = AddRibbonGroup(tab, 20);
    // The last argument chooses the width: true gives 48 and false 80.
    ControlComboBox* narrow = factory->AddLineTypeCombo(group, 33349, true);
    EXPECT_EQ(narrow->GetWidth(), 48);
    EXPECT_NE(factory->AddLineTypeCombo(group, 33349, true), narrow) << "the new combo, not the first of its id";
    ControlComboBox* wide = factory->AddLineTypeCombo(group, 33350, false);
    EXPECT_EQ(wide->GetWidth(), 80);
    const auto& items = frame.bars.FindItems(33350);
    ASSERT_EQ(items->GetItemCount(), 5);
    // For the last of the five items, the index, the pen style and the caption are the same
    // number, 4. The cast is unchecked, so this list must hold line type items and no plain ones.
    EXPECT_EQ(static_cast<LineTypeGalleryItem*>(items->GetItem(4))->GetPenStyle(), 4);
    EXPECT_EQ(items->GetItem(4)->GetCaption(), L"4");
}

TEST_F(HelpersFixture, StylePreviewPopupHoldsTheEditionsGalleryWithItsIcons)
{
    Valmoro4OrbisFactory edition;
    // The fixture's frame starts without an edition factory, so one is set before the popup is
    // added.
    frame.edition = &edition;
    RibbonGroup* group = AddRibbonGroup(tab, 20);
    ControlPopup* popup = AddStylePreviewGalleryPopupLarge(group, 33393, 33395, StyleTextField::Type, L"okna statystyki sesji");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTooltip(), L"Styl okna statystyki") << "registered twice, shown once";
    auto* gallery = dynamic_cast<DynamicGallery*>(factory->FindGallery(33395));
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(popup->GetCommandBar()->GetControls().Find(33395), gallery);
    // The style type and the noun given to the popup call travel through the gallery to its
    // helper. The casts check the concrete types on the way, and the ASSERT stops the test before
    // a null helper is used.
    auto* helper = dynamic_cast<StylePreviewGalleryHelper*>(gallery->GetHelper().get());
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetStyleType(), StyleTextField::Type);
    EXPECT_EQ(helper->GetNoun(), L"okna statystyki sesji");
    const ImageManager& images = frame.bars.GetImageManager();
    // Nothing in this test sets the icons, so finding them here shows that adding the large popup
    // did it.
    EXPECT_EQ(images.GetIcon(33393, 16), (ImageManager::Icon{354, 4}));
    EXPECT_EQ(images.GetIcon(33393, 32), (ImageManager::Icon{353, 2}));

    EXPECT_NE(AddStylePreviewGalleryPopupSmall(group, 33394, 33396, StyleTextField::Type, L"okna"), nullptr);
    EXPECT_FALSE(images.GetIcon(33394, 32)) << "the small popup has no large icon";
    EXPECT_EQ(AddStylePreviewGalleryPopupLarge(nullptr, 33393, 33395, StyleTextField::Type, L"okna"), nullptr);
}

// A theme host with fixed answers and no side effects, so themes can be loaded without the
// application: no style id and no module is ever found, and storing a style or applying a skin
// does nothing.
class SilentThemeHost : public IApplicationThemeHost {
public:
    int GetEditionCode() const override { return 1; }
    int FindStyleId(const std::wstring&) const override { return 0; }
    IGenericModule* FindModuleByName(const std::wstring&) const override { return nullptr; }
    void StoreApplicationStyle(const std::wstring&) override {}
    void ApplySkin(const std::wstring&, const std::wstring&, const std::wstring&) override {}
};

// `copies` theme files without pictures in a fresh folder, so every
// preview has the default size.
std::filesystem::path ThemeFolder(int copies)
{
    // The count and the process id in the name keep the cases, and test runs going on at the same
    // time, out of each other's folders. Remains of an earlier run are removed first, since an
    // extra theme file would change the count.
    const auto root = std::filesystem::temp_directory_path() /
                      ("main-styles-" + std::to_string(copies) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // The root stays set after the function returns. The caller has to reset it and delete the
    // folder when its case is done.
    OPath::SetTestRoot(OPath::FromFsPath(root));
    Settings theme;
    theme[L"ApplicationStyle"] = L"Office2010;Silver";
    theme[L"WindowStyles"][L"Wykresy"] = L"Domyślny";
    for (int i = 0; i < copies; ++i)
        EXPECT_TRUE(theme.SaveToFile(OPath::FromFsPath(root / ("Theme" + std::to_string(i) + ".v4theme")), L"V4Theme"));
    // The saves above are checked with EXPECT because ASSERT needs a function that returns void,
    // and this one returns the folder.
    return root;
}

TEST_F(HelpersFixture, ThemeGalleryShowsTwoColumnsAndScrollsBeyondTwoAndAQuarterRows)
{
    struct Case {
        int themes;
        bool scrolls;
    };
    // Odd counts have a last row of one: 1 and 3 themes are one and two
    // rows high, not half an item more or less.
    for (const Case each : {Case{1, false}, Case{2, false}, Case{3, false}, Case{4, false}, Case{6, true}}) {
        const auto folder = ThemeFolder(each.themes);
        SilentThemeHost host;
        ApplicationThemes themes(host);
        ASSERT_TRUE(themes.LoadAll(OPath::FromFsPath(folder)));
        ASSERT_EQ(themes.GetCount(), each.themes);

        ControlPopup popup;
        // One factory serves all the cases and finds galleries by id, so each case takes its own:
        // 33901 for one theme up to 33906 for six. The gallery is registered under the id of its
        // popup.
        popup.SetID(33900 + each.themes);
        factory->AddMainStylesGallery(&popup, themes);
        auto* gallery = dynamic_cast<MainStylesGalleryCtrl*>(factory->FindGallery(popup.GetID()));
        ASSERT_NE(gallery, nullptr);
        const CSize item = gallery->GetItems()->GetItem(0)->GetSize();
        EXPECT_EQ(item.cx, ApplicationTheme::kPreviewWidth + 4);
        // An item's id is the index of its theme, so the last of six items has the id 5.
        EXPECT_EQ(gallery->GetItems()->GetItem(each.themes - 1)->GetID(), each.themes - 1);
        // Four themes fill two rows and still fit. Six need three rows, more than 2.25, so the
        // height stops at 2.25 items and the width grows by 17 along with the scroll bar. Below
        // the limit the rows are rounded up by integer division: (3 + 1) / 2 is 2 and (1 + 1) / 2
        // is 1.
        EXPECT_EQ(gallery->IsShowScrollBar(), each.scrolls) << each.themes;
        if (each.scrolls)
            EXPECT_EQ(gallery->GetSize(), (CSize{2 * item.cx + 17, static_cast<int>(2.25 * item.cy)}));
        else
            EXPECT_EQ(gallery->GetSize(), (CSize{2 * item.cx, (each.themes + 1) / 2 * item.cy})) << each.themes;
        // The folder is about to be deleted, so the test root must stop naming it before the next
        // case or test runs.
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(folder);
    }
    SilentThemeHost host;
    // Themes that were never loaded, together with a null popup, must be accepted without any
    // effect.
    factory->AddMainStylesGallery(nullptr, ApplicationThemes(host));
}

} // namespace
