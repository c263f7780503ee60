/*
 * Checks that a FilesGeneratorState saved into a Settings node loads back equal, and how Load
 * treats input that is wrong or incomplete. A node holding something else is refused as a whole,
 * while a broken entry inside a list is skipped and the rest is kept.
 */
#include "platform/modules/filesgen/FilesGeneratorState.h"

#include "platform/core/Settings.h"

#include <gtest/gtest.h>

TEST(FilesGeneratorState, ComesBackFromItsNodeAndRefusesANodeOfSomethingElse)
{
    FilesGeneratorState state;
    // Two entries share a provider and differ in ticker alone, so both parts must survive the
    // round trip.
    state.instruments = {{L"Ortelan OnLine", L"PKNORLEN"}, {L"Ortelan OnLine", L"CDPROJEKT"}, {L"Inny", L"AAA"}};
    state.groups = {{L"Ortelan OnLine", L"NC"}};
    state.from = NDateTime(2025, 3, 1);
    state.to = NDateTime(2026, 3, 1);
    state.columnsLocked = true;
    Settings node;
    state.Save(node);

    FilesGeneratorState read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.instruments, state.instruments);
    EXPECT_EQ(read.groups, state.groups);
    EXPECT_EQ(read.from, state.from);
    EXPECT_EQ(read.to, state.to);
    EXPECT_TRUE(read.columnsLocked);

    Settings other;
    other[L"Ticker"] = std::wstring(L"AAA");
    EXPECT_FALSE(read.Load(other, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(read.instruments, state.instruments) << "a failed load changes nothing";
}

TEST(FilesGeneratorState, SkipsBrokenEntriesAndKeepsDefaultsForMissingValues)
{
    Settings node;
    Settings& list = node[L"Instruments"];
    // Count promises a million entries but only two nodes exist, and the second lacks its ticker,
    // so the expected set is just {P, A}.
    list[L"Count"] = 1000000;
    list[L"Instrument0"][L"Provider"] = std::wstring(L"P");
    list[L"Instrument0"][L"Ticker"] = std::wstring(L"A");
    list[L"Instrument1"][L"Provider"] = std::wstring(L"P");   // no ticker
    FilesGeneratorState read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.instruments, (std::set<FilesGeneratorState::Instrument>{{L"P", L"A"}}));
    EXPECT_TRUE(read.groups.empty());
    EXPECT_FALSE(read.from.IsValid());
    EXPECT_FALSE(read.columnsLocked);
}
