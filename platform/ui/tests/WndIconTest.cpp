/*
 * Sends WM_SETICON to a window and checks which image each size holds, what the message answers
 * and how long the images live. The icons are shared pointers handed over by address, and the
 * answer is the raw address of the image replaced. A weak pointer shows when the window lets go.
 */
#include "platform/ui/Image.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Icon = std::shared_ptr<const Image>;

// LPARAM carries the address of the shared pointer, not of the image, which lets the window take a
// share in its ownership.
LResult SendIcon(Wnd& window, unsigned size, const Icon* icon)
{
    return window.SendMessage(WM_SETICON, size, reinterpret_cast<LParam>(icon));
}

LResult Answer(const Icon& icon) { return reinterpret_cast<LResult>(icon.get()); }

TEST(WndIconTest, SetIconKeepsEachSizeApartAndAnswersItsPreviousIcon)
{
    Icon big = std::make_shared<const Image>(32, 32, 0xFF1060A0);
    const Icon small = std::make_shared<const Image>(16, 16, 0xFFFFFFFF);
    Wnd window;
    EXPECT_EQ(SendIcon(window, ICON_BIG, &big), 0) << "no window yet";
    EXPECT_EQ(window.GetIcon(true), nullptr);
    ASSERT_TRUE(window.Create(L"", WS_OVERLAPPEDWINDOW, {0, 0, 100, 100}));

    EXPECT_EQ(SendIcon(window, ICON_BIG, &big), 0);
    EXPECT_EQ(window.GetIcon(true), big);
    EXPECT_EQ(window.GetIcon(false), nullptr) << "the small icon is set on its own";
    EXPECT_EQ(SendIcon(window, ICON_SMALL, &small), 0);
    // From here both sizes hold `big`, which is why clearing each of them below answers the same
    // address.
    EXPECT_EQ(SendIcon(window, ICON_SMALL, &big), Answer(small));
    EXPECT_EQ(window.GetIcon(false), big);
    EXPECT_EQ(SendIcon(window, 2, &small), 0) << "no such size";
    EXPECT_EQ(window.GetIcon(true), big);

    const std::weak_ptr<const Image> watched = big;
    const Image* sent = big.get();
    big.reset();
    EXPECT_FALSE(watched.expired()) << "the window keeps what it shows";
    // A null address and the address of an empty pointer both clear the icon. The image dies only
    // after the second call, when its last holder lets go.
    EXPECT_EQ(SendIcon(window, ICON_BIG, nullptr), reinterpret_cast<LResult>(sent));
    const Icon none;
    EXPECT_EQ(SendIcon(window, ICON_SMALL, &none), reinterpret_cast<LResult>(sent));
    EXPECT_EQ(window.GetIcon(true), nullptr);
    EXPECT_EQ(window.GetIcon(false), nullptr);
    EXPECT_TRUE(watched.expired());

    EXPECT_EQ(SendIcon(window, ICON_BIG, &small), 0);
    window.DestroyWindow();
    EXPECT_EQ(window.GetIcon(true), nullptr) << "the icons go with the window";
}

} // namespace
