/*
 * Checks the iterators that let callers walk a container an owner keeps private, for a list and
 * for a map, in const and changing form. Two small owners expose their container through a private
 * static function that the befriended iterator calls. An iterator is built from an owner, stands
 * at the end until First, and then moves with Next while IsNotEnd holds. The tests cover that
 * order of calls, empty containers, copies, growth during a walk, and the errors for reading at
 * the end or passing a null owner.
 */
#include "platform/core/ConstIteratorInternalList.h"
#include "platform/core/ConstIteratorInternalMap.h"
#include "platform/core/IteratorInternalMap.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

// Owners that keep their containers private, as the real owners do.
class ListOwner {
public:
    using Iterator = ConstIteratorInternalList<ListOwner, int>;

    // The owners' nested iterators start at the first element.
    class CConstIterator : public Iterator {
    public:
        // The base constructor leaves the iterator at the end, so without First here a loop that
        // starts straight from construction would run zero times.
        explicit CConstIterator(const ListOwner& owner) : Iterator(owner) { First(); }
    };

    void Append(int value) { m_list.push_back(value); }

private:
    friend Iterator;
    static const std::list<int>& InternalContainer(const ListOwner& owner) { return owner.m_list; }

    std::list<int> m_list;
};

class MapOwner {
public:
    using Iterator = IteratorInternalMap<MapOwner, int, std::wstring>;
    using ConstIterator = ConstIteratorInternalMap<MapOwner, int, std::wstring>;

    void Put(int key, std::wstring value) { m_map[key] = std::move(value); }
    const std::wstring& At(int key) const { return m_map.at(key); }

private:
    friend Iterator;
    friend ConstIterator;
    // The constness of the owner picks the overload: a const owner yields a const map, so a
    // ConstIterator cannot change the values.
    static std::map<int, std::wstring>& InternalContainer(MapOwner& owner) { return owner.m_map; }
    static const std::map<int, std::wstring>& InternalContainer(const MapOwner& owner) { return owner.m_map; }

    std::map<int, std::wstring> m_map;
};

// Takes the iterator by value and restarts it, so the caller's iterator keeps its place.
std::vector<int> Walk(ListOwner::Iterator it)
{
    std::vector<int> seen;
    for (it.First(); it.IsNotEnd(); it.Next())
        seen.push_back(*it);
    return seen;
}

TEST(IteratorInternalTest, FreshIteratorStandsAtTheEndUntilFirst)
{
    ListOwner listOwner;
    listOwner.Append(1);
    MapOwner mapOwner;
    mapOwner.Put(1, L"a");

    ListOwner::Iterator list(listOwner);
    MapOwner::Iterator map(&mapOwner);
    EXPECT_FALSE(list.IsNotEnd());
    EXPECT_TRUE(list.IsEnd());
    EXPECT_FALSE(map.IsNotEnd());
    list.First();
    map.First();
    EXPECT_TRUE(list.IsNotEnd());
    EXPECT_EQ(map.Key(), 1);
}

TEST(IteratorInternalTest, FirstOnEmptyContainersStaysAtTheEnd)
{
    ListOwner listOwner;
    MapOwner mapOwner;
    ListOwner::Iterator list(listOwner);
    MapOwner::ConstIterator map(static_cast<const MapOwner&>(mapOwner));
    list.First();
    map.First();
    EXPECT_FALSE(list.IsNotEnd());
    EXPECT_FALSE(map.IsNotEnd());
    EXPECT_TRUE(Walk(list).empty());
}

TEST(IteratorInternalTest, CopyWalksIndependently)
{
    ListOwner owner;
    for (int value : {1, 2, 3})
        owner.Append(value);

    ListOwner::Iterator first(owner);
    first.First();
    ListOwner::Iterator copy(first);
    copy.Next();
    copy.Next();
    EXPECT_EQ(first.CurrentItem(), 1);
    EXPECT_EQ(copy.CurrentItem(), 3);
    // Assignment copies the position: first jumps from 1 to 3, and its Next then reaches the end
    // while copy stays on 3.
    first = copy;
    first.Next();
    EXPECT_TRUE(first.IsEnd());
    EXPECT_EQ(copy.CurrentItem(), 3);
}

TEST(IteratorInternalTest, ElementsAppendedDuringAWalkAreReached)
{
    ListOwner owner;
    owner.Append(1);
    std::vector<int> seen;
    for (ListOwner::CConstIterator it(owner); it.IsNotEnd(); it.Next()) {
        seen.push_back(it.CurrentItem());
        // Reading 1 appends 2, reading 2 appends 3, and 3 appends nothing, so the walk ends.
        // Appending to a std::list leaves existing iterators valid.
        if (it.CurrentItem() < 3)
            owner.Append(it.CurrentItem() + 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(IteratorInternalTest, MapWalksInKeyOrderAndChangesValuesInPlace)
{
    MapOwner owner;
    owner.Put(3, L"c");
    owner.Put(1, L"a");
    owner.Put(2, L"b");

    std::vector<int> keys;
    MapOwner::Iterator it(owner);
    for (it.First(); it.IsNotEnd(); it.Next()) {
        keys.push_back(it.Key());
        // Value gives a reference into the owner's map, so the stored L"b" under key 2 becomes
        // L"b!".
        it.Value() += L"!";
    }
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(owner.At(2), L"b!");
}

TEST(IteratorInternalTest, ReadingAtTheEndThrowsAndNextStaysThere)
{
    ListOwner listOwner;
    MapOwner mapOwner;
    ListOwner::Iterator list(listOwner);
    MapOwner::Iterator map(mapOwner);
    // Next at the end must be harmless, even on an iterator that never had First called.
    list.Next();
    EXPECT_TRUE(list.IsEnd());
    EXPECT_THROW(list.CurrentItem(), ValmoroException);
    EXPECT_THROW(map.Key(), ValmoroException);
    EXPECT_THROW(map.Value(), ValmoroException);
}

TEST(IteratorInternalTest, NullOwnerIsRefused)
{
    EXPECT_THROW(ListOwner::Iterator(static_cast<const ListOwner*>(nullptr)), ValmoroException);
    EXPECT_THROW(MapOwner::Iterator(static_cast<MapOwner*>(nullptr)), ValmoroException);
}

}  // namespace
