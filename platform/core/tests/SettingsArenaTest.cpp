/*
 * Checks the store of names behind a loaded settings tree and the lifetime of nodes that come from
 * it. The first tests intern names directly and compare addresses, since one name must give one
 * entry. The others build a tree, save it to bytes in memory and load it again, then detach, copy,
 * edit and destroy nodes in different orders and on different threads. Names and values must stay
 * readable as long as some node is held.
 */
#include "platform/core/Settings.h"
#include "platform/core/SettingsArena.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Enough names to grow the table several times, the empty one and one that
// is not ASCII among them.
TEST(SettingsArenaTest, InternKeepsOneCopyOfEachName)
{
    const SettingsArena::Hold arena = SettingsArena::Create();
    const SettingsArena::Name& empty = arena->Intern("");
    const SettingsArena::Name& polish = arena->Intern("Zażółć");
    std::vector<const SettingsArena::Name*> keys;
    for (int i = 0; i < 500; ++i)
        keys.push_back(&arena->Intern(("Key" + std::to_string(i)).c_str()));

    // Addresses are compared, so an equal copy would not pass. The references taken before the 500
    // insertions must still be good after them.
    EXPECT_EQ(&arena->Intern(""), &empty);
    EXPECT_EQ(empty.text, L"");
    EXPECT_EQ(&arena->Intern("Zażółć"), &polish);
    EXPECT_EQ(polish.text, L"Zażółć");
    EXPECT_EQ(polish.utf8, "Zażółć");
    for (int i = 0; i < 500; ++i) {
        const SettingsArena::Name& again = arena->Intern(("Key" + std::to_string(i)).c_str());
        ASSERT_EQ(&again, keys[i]) << i;
        ASSERT_EQ(again.text, L"Key" + std::to_wstring(i));
    }
}

// A guess is taken only when it is that very name, short or long, whatever
// byte tells them apart.
TEST(SettingsArenaTest, InternTakesAGuessOnlyWhenItIsTheName)
{
    const SettingsArena::Hold arena = SettingsArena::Create();
    // The names are chosen to be near misses: Key1 is the start of Key10, Window12 and Window13
    // differ in the last byte, and the two Polish words differ only in the last byte of their
    // UTF-8 form.
    const char* const names[] = {"a",        "b",        "ab",        "Key10",          "Key11",
                                 "Key1",     "Window12", "Window13",  "ParametryOkna1", "ParametryOkna2",
                                 "ParametryOkna12",      "Zażółć",    "Zażółę"};
    std::vector<SettingsArena::Name*> interned;
    for (const char* name : names)
        interned.push_back(&arena->Intern(name));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // Each of the 13 names is tried with each of the 13 as the guess, 169 pairs. A right guess
        // and a wrong one must both end at the entry made for the name.
        for (std::size_t guess = 0; guess < std::size(names); ++guess)
            ASSERT_EQ(&arena->Intern(names[i], interned[guess]), interned[i]) << names[i] << " / " << names[guess];
    }
}

class LoadedTreeTest : public ::testing::Test {
protected:
    // A loaded tree whose nodes all come from the load's arena.
    static std::unique_ptr<Settings> Loaded()
    {
        // Nodes built by hand do not come from a load, so the tree is saved to bytes and read back
        // to get ones that do.
        Settings saved;
        for (int w = 0; w < 3; ++w) {
            Settings& window = saved[L"Window" + std::to_wstring(w)];
            for (int k = 0; k < 50; ++k)
                window[L"Key" + std::to_wstring(k)] = L"wartość " + std::to_wstring(k);
        }
        std::string bytes;
        EXPECT_TRUE(saved.SaveToUtf8(L"Root", bytes));
        auto loaded = std::make_unique<Settings>();
        std::wstring error;
        EXPECT_TRUE(loaded->LoadFromUtf8(bytes, L"Root", error)) << error;
        return loaded;
    }
};

TEST_F(LoadedTreeTest, ADetachedNodeOutlivesItsTreeAndStaysEditable)
{
    auto tree = Loaded();
    // Two ways to keep a part of the tree are tried at once: the detached node itself and a copy
    // of another one. Both are used after the tree is gone.
    std::shared_ptr<Settings> window = tree->DetachNamedNode(L"Window1");
    const Settings copy = (*tree)[L"Window2"];
    tree.reset();

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetName(), L"Window1");
    EXPECT_EQ(static_cast<std::wstring>((*window)[L"Key49"]), L"wartość 49");
    (*window)[L"Added"] = 5;
    EXPECT_TRUE(window->DetachNamedNode(L"Key0"));
    // 50 loaded keys, plus Added, minus Key0, is 50 again.
    EXPECT_EQ(window->ChildCount(), 50u);
    EXPECT_EQ(static_cast<int>((*window)[L"Added"]), 5);
    EXPECT_EQ(copy.GetName(), L"Window2");
    EXPECT_EQ(static_cast<std::wstring>(copy[L"Key7"]), L"wartość 7");

    // Moved under another key of another tree, it takes that name.
    Settings other;
    ASSERT_TRUE(other.AttachNamedNode(L"Moved", window));
    // With the test's own pointer gone, the checks below rest on the tree called other alone.
    window.reset();
    EXPECT_EQ(other[L"Moved"].GetName(), L"Moved");
    EXPECT_EQ(static_cast<std::wstring>(other[L"Moved"][L"Key1"]), L"wartość 1");
}

// Text values are decoded when first read: whatever comes first (a read on
// one of several threads, a copy, a comparison, a save, a new value) sees
// the value of the file.
TEST_F(LoadedTreeTest, TextValuesReadAsTheFileHasThemWhateverTouchesThemFirst)
{
    auto tree = Loaded();
    const Settings& window = (*tree)[L"Window0"];
    std::vector<std::thread> readers;
    // One counter for each thread, so they can count without a lock.
    std::vector<int> wrong(4, 0);
    for (int& misses : wrong) {
        // All four threads read the same keys of one node, so first reads of a value can meet.
        // window is const, which keeps them to the const lookup.
        readers.emplace_back([&window, &misses] {
            for (int k = 0; k < 50; ++k) {
                const Settings& key = window[L"Key" + std::to_wstring(k)];
                misses += std::get<std::wstring>(key.GetValue()) != L"wartość " + std::to_wstring(k);
            }
        });
    }
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));

    // A fresh tree, because the values of the first one have been read by now. Here a copy, a
    // comparison and an assignment are the first to touch a value.
    auto again = Loaded();
    const Settings copy = (*again)[L"Window1"];
    EXPECT_EQ(static_cast<std::wstring>(copy[L"Key2"]), L"wartość 2");
    EXPECT_TRUE(copy == (*again)[L"Window1"]);
    Settings& window2 = (*again)[L"Window2"];
    window2[L"Key3"] = 3;
    window2[L"Key4"] = L"nowa";
    EXPECT_EQ(static_cast<int>(window2[L"Key3"]), 3);
    EXPECT_EQ(static_cast<std::wstring>(window2[L"Key4"]), L"nowa");
    // Key5 has not been read yet; clearing it must not let the text of the file come back.
    window2[L"Key5"].Clear();
    EXPECT_FALSE(window2[L"Key5"].HasValue());

    // tree has had Window0 read and unread has had nothing read, yet both must save to the same
    // bytes.
    auto unread = Loaded();
    std::string saved;
    std::string savedUnread;
    ASSERT_TRUE(tree->SaveToUtf8(L"Root", saved));
    ASSERT_TRUE(unread->SaveToUtf8(L"Root", savedUnread));
    EXPECT_EQ(savedUnread, saved);
}

TEST_F(LoadedTreeTest, NodesOfOneTreeMayEndOnDifferentThreads)
{
    auto tree = Loaded();
    std::shared_ptr<Settings> kept = tree->DetachNamedNode(L"Window0");
    // The rest of the tree ends on another thread while this one still holds Window0. join orders
    // the two, so the read below comes after the destruction.
    std::thread([&tree] { tree.reset(); }).join();
    EXPECT_EQ(static_cast<std::wstring>((*kept)[L"Key3"]), L"wartość 3");
    std::thread([&kept] { kept.reset(); }).join();
    EXPECT_EQ(kept, nullptr);
}

} // namespace
