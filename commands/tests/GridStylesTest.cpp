#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/details/DetailsWnd.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/modules/translist/TransListCons.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Kind {
    const wchar_t* typeName;
    std::function<GridLook()> look;
};

const Kind kKinds[] = {
    {StyleDetails::kTypeName, &DetailsCons::Look},
    {StyleOffers::kTypeName, &OffersConsumer::Look},
    {StyleTransactionList::kTypeName, &TransListCons::Look},
    {StyleTransactionsMonitor::kTypeName, &TransactionsMonitorConsumer::Look},
};

// A new style of each kind, made by its registered name, draws like the
// kind's old defaults, and a changed value and font survive the stored form.
TEST(GridStylesTest, DefaultsAreTheOldLookAndChangesRoundTrip)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(std::string(kind.typeName, kind.typeName + wcslen(kind.typeName)));
        const auto created = std::dynamic_pointer_cast<GridStyle>(StyleBase::CreateStyleFromTypeName(kind.typeName));
        ASSERT_NE(created, nullptr);
        const GridLook old = kind.look();
        EXPECT_EQ(created->Look().values, old.values);
        EXPECT_EQ(created->Look().font, old.font);

        const int evenBack = GridStyle::ParameterOf(GridLook::kEvenRows, GridLook::kBackground);
        created->SetValue(evenBack, 0x123456);
        created->SetValue(GridStyle::ParameterOf(9, 99), 7); // not a parameter of the kind
        Font font = old.font;
        font.faceName = L"Arial";
        font.height = -17;
        created->SetGdiObject(GridStyle::kFontParameter, font);

        Settings node;
        StyleBase::SafeSerialize(created, node);
        const auto loaded = std::dynamic_pointer_cast<GridStyle>(StyleBase::LoadStyle(node));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetTypeName(), kind.typeName);
        EXPECT_EQ(loaded->GetValue(evenBack), 0x123456);
        EXPECT_EQ(loaded->Look().values.size(), old.values.size());
        EXPECT_EQ(loaded->Look().font, font);
        EXPECT_TRUE(loaded->IsChangedParameter(evenBack));
    }
}

// A named style follows its origin only where the user changed nothing.
TEST(GridStylesTest, CopyFromSelectedStyleKeepsChangedValues)
{
    const int oddText = GridStyle::ParameterOf(GridLook::kOddRows, GridLook::kFontColour);
    const int oddBack = GridStyle::ParameterOf(GridLook::kOddRows, GridLook::kBackground);
    auto source = std::make_shared<StyleOffers>();
    source->SetValue(oddText, 11);
    source->SetValue(oddBack, 22);
    auto own = std::make_shared<StyleOffers>();
    own->SetValue(oddBack, 33);
    own->CopySettingsFromSelectedStyle(source);
    EXPECT_EQ(own->GetValue(oddText), 11);
    EXPECT_EQ(own->GetValue(oddBack), 33);
}

class GridStyleWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const auto& style : added)
            StylesContainer::Instance().RemoveStyle(style);
    }
    int AddNamed(const std::shared_ptr<StyleBase>& style)
    {
        added.push_back(style);
        return StylesContainer::Instance().AddStyle(style);
    }
    std::vector<std::shared_ptr<StyleBase>> added;
};

// The active window takes a named style's colours while it is previewed
// (what the style gallery does), keeps them once applied, and a cancel or a
// style of another kind leaves the kind's defaults.
TEST_F(GridStyleWindowTest, ActiveWindowPaintsWithTheChosenStyle)
{
    DetailsCons consumer;
    DetailsWnd window(consumer, Asset());
    consumer.OnWindowActivated(&window);
    const GridLook old = DetailsCons::Look();

    struct Case {
        int part;
        int param;
    };
    const Case cases[] = {{GridLook::kOddRows, GridLook::kFontColour},
                          {GridLook::kEvenRows, GridLook::kBackground},
                          {GridLook::kOddRows, GridLook::kRiseFontColour},
                          {GridLook::kEvenRows, GridLook::kFallBackground}};
    for (const Case& c : cases) {
        auto named = std::make_shared<StyleDetails>();
        named->SetValue(GridStyle::ParameterOf(c.part, c.param), 0x010203);
        const int id = AddNamed(named);
        ASSERT_GT(id, 0);

        EXPECT_TRUE(consumer.OnActiveDetailsPreviewStyleChanged(id));
        EXPECT_EQ(window.Params().Colour(c.part, c.param), 0x010203u);
        consumer.CancelActiveDetailsPreviewStyle();
        EXPECT_EQ(window.Params().Get(c.part, c.param), old.Value(c.part, c.param));

        consumer.OnActiveDetailsPreviewStyleChanged(id);
        consumer.ApplyActiveDetailsPreviewStyle();
        EXPECT_EQ(consumer.GetActiveDetailsStyleID(), id);
        EXPECT_EQ(window.Params().Colour(c.part, c.param), 0x010203u);
        consumer.OnActiveDetailsPreviewStyleChanged(GridWnd::kDefaultStyleId);
        consumer.ApplyActiveDetailsPreviewStyle();
        EXPECT_EQ(window.Params().Get(c.part, c.param), old.Value(c.part, c.param));
    }

    auto otherKind = std::make_shared<StyleOffers>();
    otherKind->SetValue(GridStyle::ParameterOf(GridLook::kOddRows, GridLook::kBackground), 0x0A0B0C);
    consumer.OnActiveDetailsPreviewStyleChanged(AddNamed(otherKind));
    EXPECT_EQ(window.Params().Get(GridLook::kOddRows, GridLook::kBackground),
              old.Value(GridLook::kOddRows, GridLook::kBackground));
}

// A window file naming a style brings its look back.
TEST_F(GridStyleWindowTest, SavedStyleIdComesBackWithItsLook)
{
    DetailsCons consumer;
    auto named = std::make_shared<StyleDetails>();
    const int param = GridStyle::ParameterOf(GridLook::kEvenRows, GridLook::kBackground);
    named->SetValue(param, 0x00AA00);
    const int id = AddNamed(named);
    Settings node;
    {
        DetailsWnd window(consumer, Asset());
        window.PreviewStyle(id);
        window.ApplyPreviewStyle();
        window.GridWnd::SaveState(node);
    }
    DetailsWnd restored(consumer, Asset());
    std::wstring error;
    restored.GridWnd::LoadState(node, error);
    EXPECT_EQ(restored.GetStyleId(), id);
    EXPECT_EQ(restored.Params().Colour(GridLook::kEvenRows, GridLook::kBackground), 0x00AA00u);
}

} // namespace
