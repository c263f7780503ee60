#include "styles/StylePreviewGalleryHelper.h"

#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"
#include "ribbon/DynamicGallery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<StyleBase> Named(const std::wstring& name)
{
    auto style = std::make_shared<StyleTextField>();
    style->SetName(name);
    StylesContainer::Instance().AddStyle(style);
    return style;
}

class StylePreviewGalleryHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const wchar_t* name : {L"b", L"A", L"c"})
            named.push_back(Named(name));
        info.defaultStyle = std::make_shared<StyleTextField>();
        info.ownStyle = std::make_shared<StyleTextField>();
        gallery.SetSite([this](ControlGallery&, int code) -> std::optional<LResult> {
            if (code != StylePreviewGalleryHelper::kNotifyFillRequest || !answering)
                return std::nullopt;
            return reinterpret_cast<LResult>(&info);
        });
    }
    void TearDown() override
    {
        for (const auto& style : named)
            StylesContainer::Instance().RemoveStyle(style);
    }
    std::vector<std::wstring> Captions() const
    {
        std::vector<std::wstring> captions;
        for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
            captions.push_back(gallery.GetItems()->GetItem(i)->GetCaption());
        return captions;
    }

    std::vector<std::shared_ptr<StyleBase>> named;
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    bool answering = true;
    std::shared_ptr<StylePreviewGalleryHelper> helper =
        std::make_shared<StylePreviewGalleryHelper>(StyleTextField::Type, L"okna monitora transakcji");
    DynamicGallery gallery{helper};
};

TEST_F(StylePreviewGalleryHelperTest, ListsTheDefaultTheOwnAndTheNamedStylesOfTheKindByName)
{
    info.selectedStyleId = named[2]->GetId(); // "c"
    gallery.CalcDynamicSize();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Domyślny", L"Własny", L"A", L"b", L"c"}));
    EXPECT_EQ(gallery.GetItems()->GetItem(0)->GetID(), 0);
    EXPECT_EQ(gallery.GetItems()->GetItem(1)->GetID(), -2);
    EXPECT_EQ(gallery.GetItems()->GetItem(2)->GetID(), named[1]->GetId());
    EXPECT_EQ(gallery.GetCheckedItem(), named[2]->GetId());
    EXPECT_GT(gallery.CalcDynamicSize().cx, 8);

    // Each opening asks again: a style added meanwhile shows, and without
    // an answer the gallery is empty.
    named.push_back(Named(L"B"));
    gallery.CalcDynamicSize();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Domyślny", L"Własny", L"A", L"b", L"B", L"c"}));
    answering = false;
    gallery.CalcDynamicSize();
    EXPECT_TRUE(Captions().empty());
}

} // namespace
