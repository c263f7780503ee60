/*
 * Checks how theme files are found, ordered, picked and applied, and how kit skin files fill a
 * palette. Each fixture test writes its own files into a temporary Style folder, loads them
 * through ApplicationThemes and reads the outcome from FakeHost, which writes down what the theme
 * code asks of the program. The current skin index and the PaintManager palette are shared by the
 * whole process, so a test that depends on them or changes them has to set or undo them itself.
 */
#include "platform/core/IGenericModule.h"
#include "platform/core/Settings.h"
#include "platform/kit/KitPalette.h"
#include "platform/kit/PaintManager.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "ribbon/ApplicationSkin.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/IApplicationThemeHost.h"
#include "ribbon/KitSkinFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

namespace {

// Keeps every style id it is given, so a test sees both how often a module was styled and with
// what.
class StyledModule : public IGenericModule {
public:
    explicit StyledModule(std::wstring name) : m_name(std::move(name)) {}
    std::wstring GetModuleName() const override { return m_name; }
    void SetModuleStyle(int styleId) override { styles.push_back(styleId); }
    std::vector<int> styles;

private:
    std::wstring m_name;
};

// Knows one style name and one module, so that a theme naming others takes the paths for an
// unknown style and for a module that is not there.
class FakeHost : public IApplicationThemeHost {
public:
    int GetEditionCode() const override { return edition; }
    int FindStyleId(const std::wstring& name) const override
    {
        const auto found = styleIds.find(name);
        // Zero is the answer for an unknown name; it sends the theme on to the integer value of
        // the setting.
        return found == styleIds.end() ? 0 : found->second;
    }
    IGenericModule* FindModuleByName(const std::wstring& name) const override
    {
        // The lookup is const but has to hand out a module that can be changed. The cast is well
        // defined because the fixture's host is not a const object.
        return name == charts.GetModuleName() ? const_cast<StyledModule*>(&charts) : nullptr;
    }
    void StoreApplicationStyle(const std::wstring& name) override { stored.push_back(name); }
    void ApplySkin(const std::wstring& skin, const std::wstring& resourceIni, const std::wstring& skinIni) override
    {
        // The three names are joined so that one comparison covers all of them and the order of
        // the calls.
        skins.push_back(skin + L"|" + resourceIni + L"|" + skinIni);
    }

    int edition = 1;
    std::map<std::wstring, int> styleIds{{L"Ciemny", 42}};
    StyledModule charts{L"Wykresy"};
    std::vector<std::wstring> stored;
    std::vector<std::wstring> skins;
};

class ApplicationThemesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name in the folder name keeps the tests of this fixture out of each other's
        // files. Removing the folder first clears what an aborted run may have left.
        m_root = std::filesystem::temp_directory_path() /
                 ("themes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "Style");
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        // The apply test expects the indexes 5 and 0; starting from 1 makes each of them a visible
        // change.
        ApplicationSkin::SetCurrentIndex(1);
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_root);
    }

    std::wstring Folder() const { return OPath::FromFsPath(m_root / "Style"); }

    // Writes a theme with a style name the host knows, a plain number and a name the host does not
    // know, one for each way a style is resolved. A failed ASSERT leaves only this helper, so the
    // calling test runs on.
    void WriteTheme(const std::wstring& fileName, const std::wstring& skin, bool withStyles = true)
    {
        Settings tree;
        tree[L"ApplicationStyle"] = skin;
        // Without this branch the file has no WindowStyles at all, and LoadAll passes over such a
        // theme.
        if (withStyles) {
            tree[L"WindowStyles"][L"Wykresy"] = L"Ciemny";
            tree[L"WindowStyles"][L"Tabele"] = 7;
            tree[L"WindowStyles"][L"Notowania"] = L"Nieznany";
        }
        ASSERT_TRUE(tree.SaveToFile(OPath::Combine(Folder(), fileName), L"V4Theme"));
    }

    std::vector<std::wstring> Names(const ApplicationThemes& themes) const
    {
        std::vector<std::wstring> names;
        for (int i = 0; i < themes.GetCount(); ++i)
            names.push_back(themes.GetAt(i)->GetName());
        return names;
    }

    std::filesystem::path m_root;
    // Lives as long as the fixture, and so outlives the ApplicationThemes objects that the tests
    // build on it as locals.
    FakeHost m_host;
};

// Names and indexes must map onto each other both ways, and the commands 33604 to 33610 onto the
// indexes 0 to 6.
TEST(ApplicationSkinTest, NamesIndexesAndCommands)
{
    const std::vector<std::wstring> names = {L"Office2007;Blue",  L"Office2007;Black", L"Office2007;Silver",
                                             L"Office2007;Aqua",  L"Office2010;Blue",  L"Office2010;Black",
                                             L"Office2010;Silver"};
    for (int i = 0; i < ApplicationSkin::kCount; ++i) {
        EXPECT_EQ(ApplicationSkin::GetApplicationSkinName(i), names[i]);
        EXPECT_EQ(ApplicationSkin::GetApplicationSkinIndex(names[i]), i);
        EXPECT_EQ(ApplicationSkin::IndexFromCommand(33604 + i), i);
    }
    // An index outside 0 to 6, on either side, gives the name of skin 0.
    EXPECT_EQ(ApplicationSkin::GetApplicationSkinName(7), names[0]);
    EXPECT_EQ(ApplicationSkin::GetApplicationSkinName(-1), names[0]);
    // Names are compared with case: in the right case this one would be 5, in lower case it is
    // unknown and gives 0.
    EXPECT_EQ(ApplicationSkin::GetApplicationSkinIndex(L"office2010;black"), 0);
    // Commands just outside the range give 1, not the 0 that unknown names give, so the two
    // fallbacks must not be merged.
    EXPECT_EQ(ApplicationSkin::IndexFromCommand(33603), 1);
    EXPECT_EQ(ApplicationSkin::IndexFromCommand(33611), 1);
    EXPECT_EQ(ApplicationSkin::GetMenuText(5), L"Czarny");
    EXPECT_EQ(ApplicationSkin::GetMenuText(3), L"Aqua");
}

// Five theme files and a text file go in and three themes come out: the one without styles, the
// broken one and the one with another extension are left out without failing the load.
TEST_F(ApplicationThemesTest, LoadsThemesInFolderOrderWithoutLeadingUnderscores)
{
    WriteTheme(L"Srebrny.v4theme", L"Office2010;Silver");
    // As plain character codes '_' (0x5F) sorts after 'N' and 'S', yet this theme is expected
    // first, so the order is not a bare comparison of file names.
    WriteTheme(L"_Czarny.v4theme", L"Office2010;Black");
    WriteTheme(L"Bez stylów.v4theme", L"Office2010;Blue", false);
    WriteTheme(L"Niebieski.v4theme", L"Office2007;Blue");
    // Markup cut off in its first tag cannot be parsed.
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(Folder(), L"Zepsuty.v4theme"), "<Settings"));
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(Folder(), L"Inny.txt"), "x"));

    ApplicationThemes themes(m_host);
    ASSERT_TRUE(themes.LoadAll(Folder()));
    EXPECT_EQ(Names(themes), (std::vector<std::wstring>{L"Czarny", L"Niebieski", L"Srebrny"}));
    for (int i = 0; i < themes.GetCount(); ++i)
        EXPECT_EQ(themes.GetAt(i)->GetOrder(), i);
    // Loading alone selects nothing; a theme becomes current only when one is picked.
    EXPECT_EQ(themes.GetCurrent(), nullptr);

    const ApplicationTheme& czarny = *themes.GetAt(0);
    // Office2010;Black stands at index 5 in the list of skin names.
    EXPECT_EQ(czarny.GetSkinIndex(), 5);
    // A style name that is known gives its id; one that is not, its integer value.
    EXPECT_EQ(czarny.GetWindowStyles(), (std::map<std::wstring, int>{{L"Notowania", 0}, {L"Tabele", 7}, {L"Wykresy", 42}}));
}

// An empty folder and a missing one both make LoadAll return false. Picking by name or by index
// must then do nothing, without even reaching for the first theme.
TEST_F(ApplicationThemesTest, EmptyOrMissingFolderLoadsNothing)
{
    ApplicationThemes themes(m_host);
    EXPECT_FALSE(themes.LoadAll(Folder()));
    EXPECT_FALSE(themes.LoadAll(OPath::Combine(Folder(), L"brak")));
    themes.SelectByName(L"Czarny");
    EXPECT_EQ(themes.GetCurrent(), nullptr);
    EXPECT_FALSE(themes.SelectByIndex(0));
    EXPECT_TRUE(m_host.skins.empty());
}

// The same three files are loaded under two editions. Under edition 1 the DXQ theme stays at its
// place between A and C; under edition 10 it moves to the front.
TEST_F(ApplicationThemesTest, DxqThemesComeFirstOnlyUnderEditionTen)
{
    WriteTheme(L"A.v4theme", L"Office2010;Blue");
    WriteTheme(L"B DXQ.v4theme", L"Office2010;Blue");
    WriteTheme(L"C.v4theme", L"Office2010;Blue");
    ApplicationThemes plain(m_host);
    ASSERT_TRUE(plain.LoadAll(Folder()));
    EXPECT_EQ(Names(plain), (std::vector<std::wstring>{L"A", L"B DXQ", L"C"}));

    m_host.edition = 10;
    ApplicationThemes dxq(m_host);
    ASSERT_TRUE(dxq.LoadAll(Folder()));
    EXPECT_EQ(dxq.GetAt(0)->GetName(), L"B DXQ");
    // The order number is given after the move, so it still equals the position in the list.
    EXPECT_EQ(dxq.GetAt(0)->GetOrder(), 0);
}

// The fallback has two steps: a name that is not found gives Czarny, and when that is missing too,
// the first theme of the list.
TEST_F(ApplicationThemesTest, SelectByNameFallsBackToCzarnyThenToTheFirst)
{
    WriteTheme(L"Alfa.v4theme", L"Office2007;Aqua");
    WriteTheme(L"Czarny.v4theme", L"Office2010;Black");
    WriteTheme(L"Niebieski.v4theme", L"Office2010;Blue");
    ApplicationThemes themes(m_host);
    ASSERT_TRUE(themes.LoadAll(Folder()));

    themes.SelectByName(L"Niebieski");
    EXPECT_EQ(themes.GetCurrent()->GetName(), L"Niebieski");
    // The lower-case name does not match Niebieski, so the pick falls through to Czarny.
    themes.SelectByName(L"niebieski");
    EXPECT_EQ(themes.GetCurrent()->GetName(), L"Czarny");

    // The themes already loaded are not touched by this; only the new object below reads the
    // folder without the file.
    std::filesystem::remove(m_root / "Style" / "Czarny.v4theme");
    ApplicationThemes withoutCzarny(m_host);
    ASSERT_TRUE(withoutCzarny.LoadAll(Folder()));
    withoutCzarny.SelectByName(L"Office 2016");
    EXPECT_EQ(withoutCzarny.GetCurrent()->GetName(), L"Alfa");
}

// Follows one pick through its effects: module style, skin index, skin call and stored name.
TEST_F(ApplicationThemesTest, ApplyingAThemeSetsModuleStylesSkinAndSetting)
{
    WriteTheme(L"Czarny.v4theme", L"Office2010;Black");
    WriteTheme(L"Zły styl.v4theme", L"Office2013;Dark");
    ApplicationThemes themes(m_host);
    ASSERT_TRUE(themes.LoadAll(Folder()));

    // Index 2 is one past the end. It must fail before anything is applied, which the exact lists
    // below confirm, as they hold the results of one pick only.
    EXPECT_FALSE(themes.SelectByIndex(2));
    ASSERT_TRUE(themes.SelectByIndex(0));
    // Of the modules in the theme only Wykresy exists in the host; the other two are skipped, and
    // its style name Ciemny has become 42.
    EXPECT_EQ(m_host.charts.styles, std::vector<int>{42});
    EXPECT_EQ(ApplicationSkin::GetCurrentIndex(), 5);
    // The skin name is split at the semicolon: Office2010;Black gives the skin Office2010, the
    // resource file Office2010Black.ini and the variant NormalBlack.ini.
    EXPECT_EQ(m_host.skins, std::vector<std::wstring>{L"Office2010|Office2010Black.ini|NormalBlack.ini"});
    EXPECT_EQ(m_host.stored, std::vector<std::wstring>{L"Czarny"});

    // A skin name that is none of the seven gives skin 0.
    ASSERT_TRUE(themes.SelectByIndex(1));
    EXPECT_EQ(ApplicationSkin::GetCurrentIndex(), 0);
    // The host gets the names of the fallback skin, not pieces of the unknown name in the theme
    // file.
    EXPECT_EQ(m_host.skins.back(), L"Office2007|Office2007Blue.ini|NormalBlue.ini");
}

// Covers a good picture, one that is no picture at all, one cut short and one outside the folder.
// Whatever is wrong with the picture, the theme still loads and has a preview.
TEST_F(ApplicationThemesTest, PreviewIsThePictureNamedAfterTheSkinOrBlank)
{
    WriteTheme(L"Czarny.v4theme", L"Office2010;Black");
    WriteTheme(L"Niebieski.v4theme", L"Office2010;Blue");
    // In the picture's name the semicolon of the skin name becomes an underscore.
    const std::filesystem::path shipped = OPath::ToFsPath(ApplicationThemes::GetStyleFolder()) / "Office2010_Black.png";
    std::filesystem::copy_file(shipped, m_root / "Style" / "Office2010_Black.png");
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(Folder(), L"Office2010_Blue.png"), "not a picture"));

    // A picture broken after its header is blank at the header's size.
    WriteTheme(L"Srebrny.v4theme", L"Office2010;Silver");
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(shipped), bytes));
    // The first 200 bytes keep the PNG signature and header chunk, 33 bytes together, so the size
    // can be read while the pixels cannot all be.
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(Folder(), L"Office2010_Silver.png"), bytes.substr(0, 200)));

    ApplicationThemes themes(m_host);
    ASSERT_TRUE(themes.LoadAll(Folder()));
    // Must be looked at before GetPreview is called, as that call makes the picture and this same
    // shared object then reports it as made.
    const LazyImage& lazy = *themes.GetAt(0)->GetSharedPreview();
    EXPECT_FALSE(lazy.IsMade()) << "decoded when first shown";
    EXPECT_EQ(lazy.GetWidth(), 256);
    EXPECT_EQ(lazy.GetHeight(), 164);
    const Image& picture = themes.GetAt(0)->GetPreview();
    EXPECT_TRUE(lazy.IsMade());
    EXPECT_EQ(picture.GetWidth(), 256);
    EXPECT_NE(picture.GetPixel(10, 10), 0u);
    const Image& blank = themes.GetAt(1)->GetPreview();
    EXPECT_EQ(blank.GetWidth(), ApplicationTheme::kPreviewWidth);
    EXPECT_EQ(blank.GetHeight(), ApplicationTheme::kPreviewHeight);
    // Zero in all four bytes is a fully transparent pixel, which is what blank means here.
    EXPECT_EQ(blank.GetPixel(10, 10), 0u);
    const Image& cut = themes.GetAt(2)->GetPreview();
    EXPECT_EQ(cut.GetWidth(), 256);
    EXPECT_EQ(cut.GetHeight(), 164);
    EXPECT_EQ(cut.GetPixel(10, 10), 0u);

    // A skin name is no path: a picture outside the theme's folder is never read.
    WriteTheme(L"Obcy.v4theme", L"../Office2010;Black");
    // Puts a good picture exactly where "../Office2010_Black.png" leads from the Style folder. The
    // blank preview then shows that it was not read, not merely that nothing was there.
    std::filesystem::copy_file(shipped, m_root / "Office2010_Black.png");
    ApplicationTheme outside;
    ASSERT_TRUE(outside.Load(OPath::Combine(Folder(), L"Obcy.v4theme"), m_host));
    EXPECT_EQ(outside.GetPreview().GetWidth(), ApplicationTheme::kPreviewWidth);
    EXPECT_EQ(outside.GetPreview().GetPixel(10, 10), 0u);
}

// Runs on the theme and skin files that come with the program, so it fails when one of them is
// missing or can no longer be read.
TEST_F(ApplicationThemesTest, ShippedThemesIncludeCzarnyAndEverySkinVariantLoads)
{
    ApplicationThemes themes(m_host);
    ASSERT_TRUE(themes.LoadAll());
    EXPECT_GE(themes.GetCount(), 3);
    themes.SelectByName(L"brak takiego");
    // Has to be an ASSERT, since the next line follows the pointer.
    ASSERT_NE(themes.GetCurrent(), nullptr);
    EXPECT_EQ(themes.GetCurrent()->GetName(), L"Czarny");
    // The top byte of a pixel is its alpha. A shipped picture is opaque there, while a blank
    // preview would give 0.
    for (int i = 0; i < themes.GetCount(); ++i)
        EXPECT_EQ(themes.GetAt(i)->GetPreview().GetPixel(0, 0) >> 24, 0xFFu) << "no picture for theme " << i;

    for (int i = 0; i < ApplicationSkin::kCount; ++i) {
        const std::wstring name = ApplicationSkin::GetApplicationSkinName(i);
        // Office2010;Silver, for example, is looked up as NormalSilver.ini in Office2010.cjstyles.
        const std::wstring skin = name.substr(0, name.find(L';'));
        KitPalette palette;
        // A marker colour: if it is still there after the load, the variant did not set the
        // accent.
        palette.accent = 0x12345678;
        EXPECT_TRUE(KitSkinFile::Load(OPath::Combine(ApplicationThemes::GetStyleFolder(), skin + L".cjstyles"),
                                      L"Normal" + name.substr(name.find(L';') + 1) + L".ini", palette))
            << i;
        EXPECT_NE(palette.accent, 0x12345678u) << i;
    }
}

// Three loads fail for different reasons, and after all of them the shared palette must still hold
// its old colour. A skin may therefore be installed only once it has been read in full.
TEST_F(ApplicationThemesTest, SkinThatDoesNotLoadLeavesThePaletteAsItWas)
{
    const COLORREF before = PaintManager::Get().GetPalette().barBack;
    // The test's own folder has no skin file yet.
    EXPECT_FALSE(KitSkinFile::Apply(Folder(), L"Office2010", L"NormalBlack.ini"));
    // The file is there, but Office2010 has no Aqua variant; only Office2007 does.
    EXPECT_FALSE(KitSkinFile::Apply(ApplicationThemes::GetStyleFolder(), L"Office2010", L"NormalAqua.ini"));
    Settings broken;
    // Five hex digits are one short of three colour channels, and a single bad value fails the
    // whole load.
    broken[L"NormalBlack.ini"][L"barBack"] = L"#12345";
    ASSERT_TRUE(broken.SaveToFile(OPath::Combine(Folder(), L"Office2010.cjstyles"), L"Skin"));
    EXPECT_FALSE(KitSkinFile::Apply(Folder(), L"Office2010", L"NormalBlack.ini"));
    EXPECT_EQ(PaintManager::Get().GetPalette().barBack, before);

    // A load that works changes the same field, which proves that the unchanged value above meant
    // something.
    ASSERT_TRUE(KitSkinFile::Apply(ApplicationThemes::GetStyleFolder(), L"Office2010", L"NormalSilver.ini"));
    EXPECT_EQ(PaintManager::Get().GetPalette().barBack, RGB(0xE4, 0xE7, 0xEB));
    // The manager is shared by the whole test program, so the silver skin must not stay for the
    // tests that follow.
    PaintManager::Install(nullptr);
}

} // namespace
