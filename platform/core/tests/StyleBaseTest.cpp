/*
 * Checks styles and the container that holds them: how they are written and read, related to one
 * another, copied, undone and named. A panel style has own text styles for its odd and even rows,
 * and either can give way to a named style from the container. The container is one shared object,
 * so the fixture empties it around each of its tests, and a read style finds its named relatives
 * there. Change marks run through many of the tests, since they decide which values a copy or
 * update may overwrite. The last tests check when a text style asks for the drawn font family.
 */
#include "platform/core/Settings.h"
#include "platform/core/StyleBase.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/ValmoroException.h"
#include "platform/core/tests/StyleExamplePanel.h"
#include "platform/ui/DrawnFontFamily.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <variant>

namespace {

// The vtable index of a virtual member function (Itanium C++ ABI: the
// pointer holds 1 + the byte offset of the entry).
template <typename F> std::ptrdiff_t SlotOf(F function)
{
    // Mirrors the two words of a member function pointer under that ABI.
    struct Representation {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    };
    // A pointer of another size would make the memcpy below read or leave the wrong bytes.
    static_assert(sizeof(F) == sizeof(Representation));
    Representation representation;
    std::memcpy(&representation, &function, sizeof representation);
    // With 8-byte pointers, a stored 17 means byte offset 16 and so entry 2.
    return (representation.pointer - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

class StyleBaseTest : public ::testing::Test {
protected:
    // Ids are given out by the container, and tests below expect the first to be 1, so nothing may
    // be left from an earlier test.
    void SetUp() override { StylesContainer::Instance().Release(); }
    void TearDown() override { StylesContainer::Instance().Release(); }

    // The style is in the container on return, so other styles can refer to it by id; the caller
    // gets the same object.
    static std::shared_ptr<StyleBase> NamedTextStyle(const std::wstring& name, COLORREF text)
    {
        auto style = StyleTextField::CreateInstance();
        style->SetName(name);
        style->SetValue(StyleTextField::TextColor, static_cast<int>(text));
        StylesContainer::Instance().AddStyle(style);
        return style;
    }

    // Written and read back through the XML text of a file.
    static std::shared_ptr<StyleBase> ThroughFile(const std::shared_ptr<StyleBase>& style)
    {
        Settings node;
        StyleBase::SafeSerialize(style, node);
        std::string bytes;
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns one.
        EXPECT_TRUE(node.SaveToUtf8(L"Style", bytes));
        Settings read;
        std::wstring error;
        EXPECT_TRUE(read.LoadFromUtf8(bytes, L"Style", error)) << error;
        // Related styles are looked up while loading, so what the container holds at this moment
        // decides the result.
        return StyleBase::LoadStyle(read);
    }
};

} // namespace

// Moving an operation, or adding a virtual one before or between these, shifts the entries after
// it and fails the test. One added after PaintPreview leaves these numbers as they are.
TEST_F(StyleBaseTest, VirtualOperationsKeepTheirSlotOrder)
{
    using SetRelatedByPointer = void (StyleBase::*)(int, const std::shared_ptr<StyleBase>&);
    // Slot 0, the destructor, takes two entries.
    const std::vector<std::ptrdiff_t> slots = {
        SlotOf(static_cast<SetRelatedByPointer>(&StyleBase::SetRelatedStyle)),
        SlotOf(&StyleBase::GetValue),
        SlotOf(&StyleBase::GetGdiObject),
        SlotOf(&StyleBase::GetRelatedStyle),
        SlotOf(&StyleBase::SetValue),
        SlotOf(&StyleBase::SetGdiObject),
        SlotOf(&StyleBase::Serialize),
        SlotOf(&StyleBase::Unserialize),
        SlotOf(&StyleBase::HasRelatedStyle),
        SlotOf(&StyleBase::IsKindOf),
        SlotOf(&StyleBase::GetTypeName),
        SlotOf(&StyleBase::GetType),
        SlotOf(&StyleBase::DefaultStyle),
        SlotOf(&StyleBase::CopySettingsFromSelectedStyle),
        SlotOf(&StyleBase::UpdateChangedParameter),
        SlotOf(&StyleBase::UpdateChangedParameters),
        SlotOf(&StyleBase::PreviewSize),
        SlotOf(&StyleBase::PreviewSourceSize),
        SlotOf(&StyleBase::PaintPreview),
    };
    // Entries 0 and 1 belong to the destructor, so the first operation is expected at 2.
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], static_cast<std::ptrdiff_t>(i) + 2) << "operation " << i + 1;
}

TEST_F(StyleBaseTest, AStyleTreeComesBackWithValuesMarksOwnStylesAndReferences)
{
    const auto blue = NamedTextStyle(L"Niebieski", RGB(0, 0, 255));
    auto panel = StyleExamplePanel::CreateInstance();
    panel->SetName(L"Panel");
    panel->SetValue(StyleExamplePanel::GridColor, 0x123456);
    panel->SetGdiObject(StyleExamplePanel::GridPen, Pen{Pen::Dot, 3, RGB(1, 2, 3)});
    // Relates by id and type, which works because the helper has already put the blue style into
    // the container.
    ASSERT_TRUE(panel->SetRelatedStyle(StyleExamplePanel::OddRows, blue->GetId(), StyleTextField::Type));
    // The even rows keep their own style, so the file has to carry its values; the odd rows need
    // just a reference.
    panel->GetOwnStyle(StyleExamplePanel::EvenRows)->SetValue(StyleTextField::BkColor, RGB(255, 0, 0));
    panel->GetOwnStyle(StyleExamplePanel::EvenRows)->SetGdiObject(StyleTextField::FontParam,
                                                                   Font{L"Arial", -14, Font::Bold});
    StylesContainer::Instance().AddStyle(panel);

    const auto read = ThroughFile(panel);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsKindOf(StyleExamplePanel::Type));
    EXPECT_EQ(read->GetName(), L"Panel");
    EXPECT_EQ(read->GetGuid(), StyleBase::OWN_STYLE_GUID) << "a read style is own until the container names it";
    EXPECT_EQ(read->GetValue(StyleExamplePanel::GridColor), 0x123456);
    EXPECT_TRUE(read->IsChangedParameter(StyleExamplePanel::GridColor));
    // This parameter was not set, and reading the file must not mark it as changed.
    EXPECT_FALSE(read->IsChangedParameter(StyleExamplePanel::GridVisible));
    // Compares pointers: the panel read back must hold the very object in the container, not an
    // equal copy.
    EXPECT_EQ(read->GetRelatedStyle(StyleExamplePanel::OddRows), blue) << "a named related style is shared";
    const auto even = read->GetRelatedStyle(StyleExamplePanel::EvenRows);
    EXPECT_EQ(even, read->GetOwnStyle(StyleExamplePanel::EvenRows));
    EXPECT_EQ(even->GetValue(StyleTextField::BkColor), static_cast<int>(RGB(255, 0, 0)));
    // std::get throws if the object is of another kind, so this checks the kind as well as the
    // face.
    EXPECT_EQ(std::get<Font>(*even->GetGdiObject(StyleTextField::FontParam)).faceName, L"Arial");
    EXPECT_TRUE(even->IsChangedParameter(StyleTextField::BkColor));

    // Nothing is lost either way: the copy writes what the original wrote.
    Settings original, again;
    panel->Serialize(original);
    // A read style has the own guid and id, so both are set to the original's before the
    // comparison; the rest must match by itself.
    read->SetGuid(panel->GetGuid());
    read->SetId(panel->GetId());
    read->Serialize(again);
    EXPECT_EQ(original, again);
}

TEST_F(StyleBaseTest, OwnStylesAndNamedStylesFollowTheGuidRules)
{
    auto style = StyleTextField::CreateInstance();
    EXPECT_EQ(style->GetId(), StyleBase::OWN_STYLE_ID);
    EXPECT_EQ(style->GetGuid(), StyleBase::OWN_STYLE_GUID);
    EXPECT_EQ(StyleBase::SafeGetId(nullptr), 0);

    StylesContainer& container = StylesContainer::Instance();
    const int first = container.AddStyle(style);
    // The fixture emptied the container, so numbering starts at 1.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(container.AddStyle(style), first) << "a held style keeps its id";
    // Joining the container replaces the shared own guid with one that identifies this style.
    EXPECT_NE(style->GetGuid(), StyleBase::OWN_STYLE_GUID);
    EXPECT_EQ(container.FindStyle(style->GetGuid()), first);
    const auto other = StyleTextField::CreateInstance();
    EXPECT_EQ(container.AddStyle(other), 2);
    EXPECT_NE(other->GetGuid(), style->GetGuid());

    // An own copy remembers the named style it was made from, also through
    // a copy of the copy.
    auto own = StyleTextField::CreateInstance();
    own->CopySettingsFromSelectedStyle(style);
    EXPECT_EQ(StyleBase::GetSourceOriginalGuid(own), style->GetGuid());
    auto ownOfOwn = StyleTextField::CreateInstance();
    ownOfOwn->CopySettingsFromSelectedStyle(own);
    // The middle copy has just the own guid, which names nothing, so the origin it remembers is
    // passed on.
    EXPECT_EQ(StyleBase::GetSourceOriginalGuid(ownOfOwn), style->GetGuid());
    EXPECT_EQ(StyleBase::GetSourceOriginalGuid(ThroughFile(own)), style->GetGuid());

    Settings reference;
    StyleBase::SerializeStyle(own, reference);
    EXPECT_EQ(static_cast<int>(reference[L"StyleId"]), StyleBase::OWN_STYLE_ID);
    EXPECT_EQ(static_cast<std::wstring>(reference[L"StyleGuid"]), StyleBase::OWN_STYLE_GUID);

    // 7 is not a place for a related style in this panel, and the call throws.
    EXPECT_THROW(StyleExamplePanel().SetRelatedStyle(7, own), ValmoroException);
}

TEST_F(StyleBaseTest, ARelatedStyleThatIsGoneFallsBackToTheOwnCopyOfItsLook)
{
    const auto blue = NamedTextStyle(L"Niebieski", RGB(0, 0, 255));
    auto panel = StyleExamplePanel::CreateInstance();
    panel->SetRelatedStyle(StyleExamplePanel::OddRows, blue);
    StylesContainer::Instance().AddStyle(panel);
    // As at exit: the own styles take the looks they stand in for.
    StylesContainer::Instance().CopyRelatedStylesToOwn();
    // Copying the look leaves the relation in place; the own style is merely prepared to stand in.
    EXPECT_EQ(panel->GetRelatedStyle(StyleExamplePanel::OddRows), blue);

    // The removal comes before the reading, so the reference in the file no longer leads to a
    // style. The panel must then fall back to its own style, which got the blue look above.
    StylesContainer::Instance().RemoveStyle(blue);
    const auto read = ThroughFile(panel);
    const auto odd = read->GetRelatedStyle(StyleExamplePanel::OddRows);
    EXPECT_EQ(odd, read->GetOwnStyle(StyleExamplePanel::OddRows));
    EXPECT_EQ(odd->GetValue(StyleTextField::TextColor), static_cast<int>(RGB(0, 0, 255)));
}

TEST_F(StyleBaseTest, CopySettingsKeepsWhatTheUserChanged)
{
    auto source = StyleTextField::CreateInstance();
    // Each parameter gets a different value, so a copy into the wrong place would be noticed.
    for (int p = StyleTextField::TextColor; p <= StyleTextField::NewBkColor; ++p)
        source->SetValue(p, 0x10 + p);
    source->SetGdiObject(StyleTextField::FontParam, Font{L"Arial", -20});
    for (int changed : {StyleTextField::TextColor, StyleTextField::FallBkColor, StyleTextField::FontSizeMark}) {
        auto target = StyleTextField::CreateInstance();
        target->SetValue(StyleTextField::TextColor, 1);
        target->SetValue(StyleTextField::FallBkColor, 1);
        // Setting a value marks it as changed. The marks are cleared so that just the one set next
        // protects its parameter.
        target->ResetModFlags();
        target->SetChangedParameter(changed, true);
        target->CopySettingsFromSelectedStyle(source);
        // The marked parameter keeps its 1, and the others in the range take 0x10 plus their
        // number from the source.
        for (int p = StyleTextField::TextColor; p <= StyleTextField::NewBkColor; ++p)
            EXPECT_EQ(target->GetValue(p), p == changed ? 1 : 0x10 + p) << changed << " " << p;
        const Font font = std::get<Font>(*target->GetGdiObject(StyleTextField::FontParam));
        // This mark on its own holds back the font: even the face name is then not taken from the
        // source.
        EXPECT_EQ(font.faceName == L"Arial", changed != StyleTextField::FontSizeMark) << changed;
    }
}

TEST_F(StyleBaseTest, AnUndoPointKeepsTheFirstStateAndRestoresTheSameObjects)
{
    StylesContainer& container = StylesContainer::Instance();
    const auto blue = NamedTextStyle(L"Niebieski", RGB(0, 0, 255));
    auto panel = StyleExamplePanel::CreateInstance();
    container.AddStyle(panel);
    // Kept to check after the restore that the object is the same one, not a new one with equal
    // values.
    const auto evenOwn = panel->GetOwnStyle(StyleExamplePanel::EvenRows);

    StylesContainer::UndoPoint point;
    // The same point is passed to both calls below, so it gathers the states of both.
    container.CreateUndoPoint(panel, point);
    panel->SetValue(StyleExamplePanel::GridColor, 1);
    panel->SetRelatedStyle(StyleExamplePanel::OddRows, blue);
    evenOwn->SetValue(StyleTextField::TextColor, 2);
    // The panel is already recorded and its first state stays. The blue style was not related at
    // the first call, so it is recorded here, before its colour changes to 3.
    container.CreateUndoPoint(panel, point);
    blue->SetValue(StyleTextField::TextColor, 3);
    panel->SetValue(StyleExamplePanel::GridColor, 4);

    container.RestoreFromUndoPoint(point, panel);
    // The colour from before the first call, not the 1 that the panel had at the second.
    EXPECT_EQ(panel->GetValue(StyleExamplePanel::GridColor), 0x808080);
    EXPECT_FALSE(panel->IsChangedParameter(StyleExamplePanel::GridColor));
    EXPECT_EQ(panel->GetRelatedStyle(StyleExamplePanel::OddRows), panel->GetOwnStyle(StyleExamplePanel::OddRows));
    // The state is put back into the existing object, so pointers held elsewhere stay good.
    EXPECT_EQ(panel->GetOwnStyle(StyleExamplePanel::EvenRows), evenOwn);
    EXPECT_EQ(evenOwn->GetValue(StyleTextField::TextColor), 0);
    EXPECT_EQ(blue->GetValue(StyleTextField::TextColor), static_cast<int>(RGB(0, 0, 255)))
        << "recorded at the second point, when first related";
    EXPECT_EQ(container.FindStyle(blue->GetId()), blue);
}

TEST_F(StyleBaseTest, NamesAreTakenWithinAKindAndTheReservedNameAlways)
{
    const auto blue = NamedTextStyle(L"Niebieski", RGB(0, 0, 255));
    auto panel = StyleExamplePanel::CreateInstance();
    panel->SetName(L"Panel");
    StylesContainer::Instance().AddStyle(panel);
    const auto candidate = StyleTextField::CreateInstance();
    struct Case {
        std::wstring name;
        std::shared_ptr<StyleBase> style;
        bool taken;
    };
    // Letter case does not matter, for "niebieski" or for the reserved name, whose Ł is matched
    // too. A style does not clash with its own name, and "Panel" is free for a text style because
    // a panel style holds it.
    const Case cases[] = {
        {L"niebieski", candidate, true}, {L"Niebieski", blue, false}, {L"Panel", candidate, false},
        {L"WŁASNY", candidate, true},    {L"Zielony", candidate, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StylesContainer::Instance().CheckIfNameExists(c.name, c.style, L"Własny"), c.taken)
            << std::string(c.name.begin(), c.name.end());
}

TEST_F(StyleBaseTest, FollowingANewOriginKeepsWhatTheUserChanged)
{
    auto origin = StyleExamplePanel::CreateInstance();
    origin->SetGdiObject(StyleExamplePanel::GridPen, Pen{Pen::Dash, 2, 5});
    origin->GetOwnStyle(StyleExamplePanel::OddRows)->SetValue(StyleTextField::TextColor, 7);
    origin->GetOwnStyle(StyleExamplePanel::OddRows)->SetValue(StyleTextField::BkColor, 8);

    auto own = StyleExamplePanel::CreateInstance();
    // Setting the background marks it in this own style, while the text colour stays unmarked and
    // free to follow the origin.
    own->GetOwnStyle(StyleExamplePanel::OddRows)->SetValue(StyleTextField::BkColor, 9);
    // Takes over the one parameter named; the call after it handles the rest and reaches into the
    // own row styles.
    own->UpdateChangedParameter(origin, StyleExamplePanel::GridPen);
    own->UpdateChangedParameters(origin);
    EXPECT_EQ(std::get<Pen>(*own->GetGdiObject(StyleExamplePanel::GridPen)).width, 2);
    const auto odd = own->GetOwnStyle(StyleExamplePanel::OddRows);
    EXPECT_EQ(odd->GetValue(StyleTextField::TextColor), 7);
    EXPECT_EQ(odd->GetValue(StyleTextField::BkColor), 9);

    // With the mark set, the origin's new width of 4 is not taken and the pen stays at 2.
    own->SetChangedParameter(StyleExamplePanel::GridPen, true);
    origin->SetGdiObject(StyleExamplePanel::GridPen, Pen{Pen::Dot, 4, 5});
    own->UpdateChangedParameter(origin, StyleExamplePanel::GridPen);
    EXPECT_EQ(std::get<Pen>(*own->GetGdiObject(StyleExamplePanel::GridPen)).width, 2);
}

// A new text style names the family this system draws its face with; a
// stored one keeps the face it carries, whatever this system has.
TEST(StyleTextFieldFontTest, ANewStyleNamesTheDrawnFamilyAndAStoredOneKeepsItsFace)
{
    // The resolver is shared by the whole program. It replaces just the default face, so a stored
    // face can be told from a looked-up one.
    DrawnFontFamily::SetResolver([](const std::wstring& face) {
        return face == Font{}.faceName ? std::wstring(L"Liberation Sans") : face;
    });
    StyleTextField made;
    const auto fontOf = [](const StyleBase& style) {
        return std::get<Font>(*style.GetGdiObject(StyleTextField::FontParam)).faceName;
    };
    EXPECT_EQ(fontOf(made), L"Liberation Sans");
    // A face given by hand replaces the looked-up one, and this is what gets stored.
    made.SetGdiObject(StyleTextField::FontParam, Font{L"Tahoma", -12});
    Settings stored;
    made.Serialize(stored);
    StyleTextField read;
    read.Unserialize(stored);
    EXPECT_EQ(fontOf(read), L"Tahoma");
    // Taken away at the end, so later tests do not inherit it; without it a new style keeps the
    // default face.
    DrawnFontFamily::SetResolver({});
    EXPECT_EQ(fontOf(StyleTextField()), Font{}.faceName);
}

// Styles are made while the program starts, before the system's font
// configuration has been read: a new style asks for the drawn family only
// when its font is first wanted, and once; a stored or given font is never
// looked up.
TEST(StyleTextFieldFontTest, TheDrawnFamilyIsLookedUpOnceWhenTheFontIsFirstWanted)
{
    int lookups = 0;
    // The counter is captured by reference, so the resolver has to be removed before this function
    // returns.
    DrawnFontFamily::SetResolver([&lookups](const std::wstring&) {
        ++lookups;
        return std::wstring(L"Liberation Sans");
    });
    StyleTextField made;
    made.SetValue(StyleTextField::TextHeight, 14);
    // Neither making the style nor setting its text height needs the face, so nothing has been
    // looked up yet.
    EXPECT_EQ(lookups, 0);
    Settings stored;
    // Writing the style needs the complete font, and that brings on the one lookup.
    made.Serialize(stored);
    EXPECT_EQ(lookups, 1);
    const Font font = std::get<Font>(*made.GetGdiObject(StyleTextField::FontParam));
    EXPECT_EQ(font.faceName, L"Liberation Sans");
    // The height of 14 set before the lookup is kept, with the sign turned: the late lookup fills
    // in the face and leaves the height alone.
    EXPECT_EQ(font.height, -14);
    EXPECT_EQ(lookups, 1);
    StyleTextField read;
    // The stored text already holds the resolved face, so reading it asks for nothing.
    read.Unserialize(stored);
    StyleTextField given;
    given.SetGdiObject(StyleTextField::FontParam, Font{L"Tahoma", -12});
    EXPECT_EQ(std::get<Font>(*read.GetGdiObject(StyleTextField::FontParam)).faceName, L"Liberation Sans");
    EXPECT_EQ(std::get<Font>(*given.GetGdiObject(StyleTextField::FontParam)).faceName, L"Tahoma");
    // Still one: neither the read style nor the one given a font has caused a lookup, even after
    // their fonts were fetched.
    EXPECT_EQ(lookups, 1);
    DrawnFontFamily::SetResolver({});
}
