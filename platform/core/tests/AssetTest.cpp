/*
 * Checks what makes two instruments the same and how they sort, both by value and through shared
 * pointers. Provider, market and short name form the identity, and the same three decide the
 * order. Made-up provider addresses stand in for real providers, since the comparisons need no
 * more than a pointer.
 */
#include "platform/core/Asset.h"
#include "platform/core/funCompObjs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Gives a distinct address for each number, 0x1000 for 1 and 0x2000 for 2. No object lies there,
// so the pointer may be compared but must not be dereferenced.
ProviderBase* FakeProvider(int n) { return reinterpret_cast<ProviderBase*>(static_cast<std::uintptr_t>(0x1000 * n)); }

Asset Make(int provider, const wchar_t* shortName, const wchar_t* market, const wchar_t* longName = L"")
{
    Asset asset(FakeProvider(provider), shortName, longName);
    asset.SetMarket(market);
    return asset;
}

TEST(AssetTest, SameInstrumentMeansSameProviderMarketAndShortName)
{
    // The long names differ and the assets are still equal.
    EXPECT_EQ(Make(1, L"KGHM", L"GPW", L"KGHM Polska Miedź"), Make(1, L"KGHM", L"GPW"));
    EXPECT_NE(Make(1, L"KGHM", L"GPW"), Make(2, L"KGHM", L"GPW"));
    EXPECT_NE(Make(1, L"KGHM", L"GPW"), Make(1, L"KGHM", L"NC"));
    EXPECT_NE(Make(1, L"KGHM", L"GPW"), Make(1, L"kghm", L"GPW"));
}

TEST(AssetTest, OrdersByShortNameThenMarketThenProvider)
{
    std::vector<Asset> assets{Make(2, L"PKO", L"GPW"), Make(1, L"PKO", L"GPW"), Make(1, L"ALR", L"NC"),
                              Make(1, L"PKO", L"BS"), Make(1, L"ALR", L"GPW")};
    std::sort(assets.begin(), assets.end(), funCompObjs<Asset>{});
    // ALR precedes PKO by short name, GPW precedes NC and BS precedes GPW by market, and the two
    // PKO on GPW are told apart by provider, 0x1000 before 0x2000.
    const std::vector<Asset> expected{Make(1, L"ALR", L"GPW"), Make(1, L"ALR", L"NC"), Make(1, L"PKO", L"BS"),
                                      Make(1, L"PKO", L"GPW"), Make(2, L"PKO", L"GPW")};
    EXPECT_EQ(assets, expected);
    // No asset may be less than itself, as std::sort needs a strict ordering.
    for (std::size_t i = 0; i < assets.size(); ++i)
        EXPECT_FALSE(assets[i] < assets[i]);
}

TEST(AssetTest, EmptyAssetHasNoProvider)
{
    const Asset empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsProviderSet());
    EXPECT_EQ(Asset(nullptr, L"X", L"", AssetParams(AssetParams::AnyKind)).GetParams().GetKind(), 7u);
}

TEST(AssetTest, SharedPointersCompareByObjectWithEmptyFirst)
{
    const auto a = std::make_shared<Asset>(Make(1, L"A", L""));
    const auto b = std::make_shared<Asset>(Make(1, L"B", L""));
    const std::shared_ptr<Asset> none;
    EXPECT_TRUE(funCompObjs<Asset>::CompareShPtrs(a, b));
    EXPECT_FALSE(funCompObjs<Asset>::CompareShPtrs(b, a));
    // An empty pointer sorts before any object and two empty ones are equivalent, so a list with
    // gaps still has a strict order.
    EXPECT_TRUE(funCompObjs<Asset>::CompareShPtrs(none, a));
    EXPECT_FALSE(funCompObjs<Asset>::CompareShPtrs(a, none));
    EXPECT_FALSE(funCompObjs<Asset>::CompareShPtrs(none, none));
}

}  // namespace
