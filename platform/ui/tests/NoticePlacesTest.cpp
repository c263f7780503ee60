#include "platform/ui/NoticePlaces.h"

#include <gtest/gtest.h>

// Notices that would stand on one another: each new one goes right above
// those it meets, and a released place is free again.
TEST(NoticePlacesTest, ANewNoticeStandsAboveThoseItWouldCover)
{
    const int a = 0, b = 0, c = 0, d = 0;
    const CRect corner{1000, 700, 1200, 800};
    EXPECT_EQ(NoticePlaces::Claim(&a, corner), corner);
    const CRect second = NoticePlaces::Claim(&b, {1100, 750, 1250, 790});
    EXPECT_EQ(second, (CRect{1100, 656, 1250, 696})) << "above the first, the gap apart";
    // Meeting the second only after passing the first: above both.
    const CRect third = NoticePlaces::Claim(&c, {1150, 780, 1300, 800});
    EXPECT_EQ(third.bottom, second.top - NoticePlaces::kGap);
    // Beside them nothing moves.
    EXPECT_EQ(NoticePlaces::Claim(&d, {0, 700, 200, 800}), (CRect{0, 700, 200, 800}));
    for (const int* owner : {&a, &b, &c, &d})
        NoticePlaces::Release(owner);
    EXPECT_EQ(NoticePlaces::Claim(&a, corner), corner) << "released places are free";
    NoticePlaces::Release(&a);
}
