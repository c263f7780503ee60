/*
 * Checks how a settings tree stores, converts, copies, walks and rearranges its nodes. Trees are
 * built with the bracket operator, AddUnnamed and OptionList, changed through assignment, Clear,
 * DetachNamedNode and AttachNamedNode, and read back by casts, by ChildCount or as a list of names
 * in walking order. Several tests compare node addresses, because attaching and detaching must
 * move the same object and leave it alive while one holder remains. Others save a tree to UTF-8
 * text and load it again, so that built and loaded trees meet the same changes.
 */
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Not equal to itself under ==, so checks on it need isnan or the comparison of whole nodes.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Turns a walk into a list that one EXPECT_EQ can compare, order included. A child without a name
// is shown as a minus sign and its int value, so an unnamed 10 becomes "-10".
std::vector<std::wstring> Walk(SettingsIterator it)
{
    std::vector<std::wstring> names;
    while (it.Iterate())
        names.push_back(it.GetName().empty() ? L"-" + std::to_wstring(static_cast<int>(it.Current())) : it.GetName());
    return names;
}

// Named and unnamed children alternate, so a filter that dropped the wrong kind, or a list that
// grouped the kinds, would show in the walk.
Settings MixedChildren()
{
    Settings root;
    root[L"a"] = 1;
    root.AddUnnamed() = 10;
    root[L"b"] = 2;
    root.AddUnnamed() = 11;
    root[L"c"] = 3;
    return root;
}

} // namespace

TEST(SettingsTest, ChildrenKeepOrderAndIteratorsFilterThem)
{
    Settings root = MixedChildren();
    root[L"a"] = 5;   // an existing name is not added again
    // Three named and two unnamed children; the assignment to "a" changed a value, not the count.
    EXPECT_EQ(root.ChildCount(), 5u);
    EXPECT_EQ(Walk(root.Iterator()), (std::vector<std::wstring>{L"a", L"-10", L"b", L"-11", L"c"}));
    // With the argument 1 the walk passes over the unnamed children and keeps the order of the
    // rest.
    EXPECT_EQ(Walk(root.Iterator(1)), (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_EQ(Walk(root.IteratorUnnamed()), (std::vector<std::wstring>{L"-10", L"-11"}));
    EXPECT_TRUE(Walk(Settings().Iterator()).empty());
}

TEST(SettingsTest, ConstLookupOfMissingChildAnswersInvalidNodeAndAddsNothing)
{
    // The const matters: on a tree that can be changed, the same brackets would add the missing
    // child.
    const Settings root = MixedChildren();
    const Settings& missing = root[L"missing"];
    // Addresses are compared, since a miss answers with one shared node and not with a fresh empty
    // one.
    EXPECT_EQ(&missing, &Settings::InvalidVariable);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_FALSE(root.Exists(L"missing"));
    EXPECT_EQ(root.ChildCount(), 5u);
    // A lookup in the invalid node gives an invalid node again, so a chain of brackets needs no
    // check between its steps.
    EXPECT_FALSE(root[L"missing"][L"deeper"].IsValid());
    EXPECT_TRUE(root[L"b"].IsValid());
    // Empty and invalid differ: a new node without value or children is still valid.
    EXPECT_TRUE(Settings().IsValid());
}

TEST(SettingsTest, InvalidNodeAndEmptyNodeReadAsEmptyValues)
{
    const Settings empty;
    // Both nodes must give the same defaults, so a caller can read a missing setting without
    // asking first whether it exists.
    for (const Settings* node : {&Settings::InvalidVariable, &empty}) {
        EXPECT_EQ(static_cast<std::wstring>(*node), L"");
        EXPECT_FALSE(static_cast<bool>(*node));
        EXPECT_EQ(static_cast<int>(*node), 0);
        EXPECT_EQ(static_cast<unsigned long>(*node), 0u);
        EXPECT_EQ(static_cast<double>(*node), 0.0);
        EXPECT_EQ(static_cast<CRect>(*node), CRect());
        EXPECT_EQ(static_cast<CSize>(*node), CSize());
        EXPECT_EQ(static_cast<COleDateTime>(*node), COleDateTime());
        EXPECT_FALSE(node->HasValue());
    }
}

// A value written as one type and read as another.
struct Conversion {
    // The expected results below belong to this one value; text is also the form in which a
    // written value appears as a string.
    Settings::Value value;
    std::wstring text;
    int asInt;
    unsigned asUnsigned;
    double asDouble;
    bool asBool;
};

class SettingsConversionTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(SettingsConversionTest, ReadsAsEveryType)
{
    const Conversion& c = GetParam();
    Settings node;
    // Assigns the alternative itself, so the node's own assignment for that type runs. The empty
    // alternative has nothing to assign and is cut out at compile time, where the assignment might
    // not even compile.
    std::visit([&](const auto& v) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
            node = v;
    }, c.value);
    EXPECT_EQ(static_cast<std::wstring>(node), c.text);
    EXPECT_EQ(static_cast<int>(node), c.asInt);
    EXPECT_EQ(static_cast<unsigned>(node), c.asUnsigned);
    // NaN needs its own branch, because EXPECT_EQ on two NaN values fails.
    if (std::isnan(c.asDouble))
        EXPECT_TRUE(std::isnan(static_cast<double>(node)));
    else
        EXPECT_EQ(static_cast<double>(node), c.asDouble);
    EXPECT_EQ(static_cast<bool>(node), c.asBool);
}

// Integers and doubles treat negatives differently: the int -1 read as unsigned wraps to UINT_MAX,
// while the double -2.75 clamps to 0. Fractions are cut towards zero, so "-7.5" reads as -7. Text
// must be a number to its end: "12 " with its trailing space gives 0, and "true" counts for bool
// but not for the numbers.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsConversionTest,
    ::testing::Values(
        Conversion{-1, L"-1", -1, UINT_MAX, -1.0, true},
        Conversion{0xFFFFFFFFul, L"4294967295", -1, UINT_MAX, 4294967295.0, true},   // colour read as int
        Conversion{true, L"1", 1, 1u, 1.0, true},
        Conversion{2.75, L"2.75", 2, 2u, 2.75, true},
        Conversion{-2.75f, L"-2.75", -2, 0u, -2.75, true},
        // Out of range and NaN clamp instead of undefined conversions.
        Conversion{1e300, L"1e+300", INT_MAX, UINT_MAX, 1e300, true},
        Conversion{-1e300, L"-1e+300", INT_MIN, 0u, -1e300, true},
        Conversion{kNaN, L"nan", 0, 0u, kNaN, false},
        Conversion{std::wstring(L"42"), L"42", 42, 42u, 42.0, true},
        Conversion{std::wstring(L"-7.5"), L"-7.5", -7, 0u, -7.5, true},
        Conversion{std::wstring(L"true"), L"true", 0, 0u, 0.0, true},
        Conversion{std::wstring(L"abc"), L"abc", 0, 0u, 0.0, false},
        Conversion{std::wstring(L"12 "), L"12 ", 0, 0u, 0.0, false},
        Conversion{CRect{1, 2, 3, 4}, L"1,2,3,4", 0, 0u, 0.0, false},
        Conversion{COleDateTime(45000.25), L"45000.25,0", 45000, 45000u, 45000.25, false}));

TEST(SettingsTest, StructuredValuesReadFromTheirText)
{
    Settings node;
    node[L"rect"] = std::wstring(L"-1,2,300,4");
    node[L"size"] = std::wstring(L"5,6");
    node[L"date"] = std::wstring(L"45000.5,0");
    // A plain number is also accepted as a date, without the second field that the text form
    // carries.
    node[L"days"] = 45001.0;
    // Three numbers are too few for a rectangle, so the read gives the default one and not a
    // partly filled one.
    node[L"bad"] = std::wstring(L"1,2,3");
    EXPECT_EQ(static_cast<CRect>(node[L"rect"]), (CRect{-1, 2, 300, 4}));
    EXPECT_EQ(static_cast<CSize>(node[L"size"]), (CSize{5, 6}));
    EXPECT_EQ(static_cast<COleDateTime>(node[L"date"]), COleDateTime(45000.5));
    EXPECT_EQ(static_cast<COleDateTime>(node[L"days"]), COleDateTime(45001.0));
    EXPECT_EQ(static_cast<CRect>(node[L"bad"]), CRect());
    // Float has an infinity to go to, so 1e300 becomes that, where the int read of the same value
    // stops at INT_MAX.
    EXPECT_EQ(static_cast<float>(Settings() = 1e300), std::numeric_limits<float>::infinity());
}

TEST(SettingsTest, CopiesAreDeepAndAssignmentKeepsTheTargetName)
{
    Settings source = MixedChildren();
    source.OptionList().AddOption() = 7;
    Settings copy(source);
    // Changes a child and an option of the copy; if either were shared, the source would no longer
    // read 1 and 7 below.
    copy[L"a"] = 99;
    copy.OptionList().GetOption(0) = 8;
    EXPECT_EQ(static_cast<int>(source[L"a"]), 1);
    EXPECT_EQ(static_cast<int>(source.OptionList().GetOption(0)), 7);

    Settings tree;
    tree[L"target"] = source;
    EXPECT_EQ(tree[L"target"].GetName(), L"target");
    // The content arrives complete and in order, while the node keeps the name its parent finds it
    // by.
    EXPECT_EQ(Walk(tree[L"target"].Iterator()), Walk(source.Iterator()));

    // From its own child: the child is copied before the node is replaced.
    tree[L"target"] = tree[L"target"][L"b"];
    // The node now has the value of "b" and none of the five children it held before.
    EXPECT_EQ(static_cast<int>(tree[L"target"]), 2);
    EXPECT_EQ(tree[L"target"].ChildCount(), 0u);

    Settings withNaN = source;
    withNaN = kNaN;
    // Node equality takes two NaN values as equal, unlike == on doubles; otherwise a tree holding
    // one would differ from its own copy.
    EXPECT_TRUE(Settings(withNaN) == withNaN);
    EXPECT_FALSE(Settings(withNaN) == source);
    Settings zero;
    Settings negativeZero;
    // As doubles, 0.0 and -0.0 are equal, so the nodes cannot be compared with plain == on their
    // values.
    zero = 0.0;
    negativeZero = -0.0;
    EXPECT_FALSE(zero == negativeZero);   // the file tells them apart

    // Copy construction keeps the invalid state, but assignment does not: the target is a real
    // child and stays valid.
    EXPECT_FALSE(Settings(Settings::InvalidVariable).IsValid());
    tree[L"fromInvalid"] = Settings::InvalidVariable;
    EXPECT_TRUE(tree[L"fromInvalid"].IsValid());
}

TEST(SettingsTest, ClearDropsEverythingButTheName)
{
    Settings tree;
    Settings& node = tree[L"node"];
    node = MixedChildren();
    node = 5;
    node.Version(3);
    node.SetDisplayName(L"x");
    node.AdditionalInfo().dateTime = Settings::DateTimeAdditionalInfo{L"yyyy"};
    // The node itself stays in its parent, so the reference taken above can be used after the
    // call.
    node.Clear();
    EXPECT_EQ(node.GetName(), L"node");
    EXPECT_EQ(node.ChildCount(), 0u);
    EXPECT_FALSE(node.HasValue());
    EXPECT_EQ(node.Version(), 0u);
    EXPECT_EQ(node.GetDisplayName(), L"");
    EXPECT_FALSE(node.AdditionalInfo().dateTime);
    EXPECT_TRUE(tree.Exists(L"node"));
}

TEST(SettingsTest, DetachAndAttachMoveSubtreesBetweenKeys)
{
    Settings root = MixedChildren();
    root[L"b"][L"inner"] = 7;

    std::shared_ptr<Settings> b = root.DetachNamedNode(L"b");
    ASSERT_TRUE(b);
    // The detached pointer brings the whole subtree along, not just the value of "b".
    EXPECT_EQ(static_cast<int>((*b)[L"inner"]), 7);
    EXPECT_FALSE(root.Exists(L"b"));
    EXPECT_EQ(Walk(root.Iterator()), (std::vector<std::wstring>{L"a", L"-10", L"-11", L"c"}));
    // The name is gone after the first call, and a second one answers null.
    EXPECT_EQ(root.DetachNamedNode(L"b"), nullptr);

    // Replacing a name keeps its place; a new name goes last.
    EXPECT_TRUE(root.AttachNamedNode(L"a", b));
    EXPECT_EQ(Walk(root.Iterator()), (std::vector<std::wstring>{L"a", L"-10", L"-11", L"c"}));
    // The old "a" with its value 1 has given way to the former "b", which took over the name along
    // with the place.
    EXPECT_EQ(static_cast<int>(root[L"a"][L"inner"]), 7);
    EXPECT_EQ(root[L"a"].GetName(), L"a");
    EXPECT_TRUE(root.AttachNamedNode(L"d", std::make_shared<Settings>(Settings() = 4)));
    EXPECT_EQ(Walk(root.Iterator()), (std::vector<std::wstring>{L"a", L"-10", L"-11", L"c", L"d"}));
    EXPECT_EQ(static_cast<int>(root[L"d"]), 4);
}

// Many children are found through an index made at the first search; it
// follows every later change.
TEST(SettingsTest, ManyChildrenAreFoundByNameThroughEveryChange)
{
    Settings root;
    for (int i = 0; i < 40; ++i)
        root[L"k" + std::to_wstring(i)] = i;
    std::string bytes;
    ASSERT_TRUE(root.SaveToUtf8(L"Root", bytes));
    Settings loaded;
    std::wstring error;
    ASSERT_TRUE(loaded.LoadFromUtf8(bytes, L"Root", error)) << error;

    // One tree was built by assignment and the other read from text; the index must work for both.
    for (Settings* tree : {&root, &loaded}) {
        EXPECT_EQ(static_cast<int>((*tree)[L"k39"]), 39);
        EXPECT_TRUE(tree->DetachNamedNode(L"k5"));
        EXPECT_FALSE(tree->Exists(L"k5"));
        (*tree)[L"new"] = 100;
        // The argument is evaluated first: "k8" leaves the tree, then takes the place of "k7",
        // which is dropped.
        EXPECT_TRUE(tree->AttachNamedNode(L"k7", tree->DetachNamedNode(L"k8")));
        EXPECT_TRUE(tree->AttachNamedNode(L"moved", tree->DetachNamedNode(L"k9")));
        EXPECT_EQ(static_cast<int>((*tree)[L"k7"]), 8);
        EXPECT_EQ(static_cast<int>((*tree)[L"moved"]), 9);
        EXPECT_FALSE(tree->Exists(L"k8"));
        EXPECT_FALSE(tree->Exists(L"k9"));
        for (int i = 10; i < 40; ++i)
            ASSERT_EQ(static_cast<int>((*tree)[L"k" + std::to_wstring(i)]), i) << i;
        EXPECT_EQ(static_cast<int>((*tree)[L"new"]), 100);
        // Of 40 children, "k5" left and "new" came, making 40 again; "k8" replaced "k7", making
        // 39; renaming "k9" changed nothing.
        EXPECT_EQ(tree->ChildCount(), 39u);
        Settings copy = *tree;
        EXPECT_EQ(static_cast<int>(copy[L"k30"]), 30);
        tree->Clear();
        // An index that outlived the clearing would still lead to the dropped child.
        EXPECT_FALSE(tree->Exists(L"k30"));
        (*tree)[L"k30"] = 1;
        EXPECT_EQ(tree->ChildCount(), 1u);
    }
}

// A node the program made lives in the tree as long as the tree holds it,
// and comes back out as the same object.
TEST(SettingsTest, AProgramNodeIsKeptByTheTreeThatHoldsIt)
{
    auto own = std::make_shared<Settings>();
    (*own)[L"inner"] = 3;
    Settings* const address = own.get();
    Settings tree;
    ASSERT_TRUE(tree.AttachNamedNode(L"own", own));
    // From here the tree is the one holder of the node.
    own.reset();
    EXPECT_EQ(&tree[L"own"], address);
    SettingsIterator it = tree.Iterator();
    ASSERT_TRUE(it.Iterate());
    std::shared_ptr<Settings> back = tree.DetachNamedNode(L"own");
    EXPECT_EQ(back.get(), address);
    // The iterator has its own hold on the child, so detaching does not disturb it.
    EXPECT_EQ(&it.Current(), address);
    it.Release();
    // With the tree and the iterator out of the way, a count of one shows that neither kept a
    // hidden pointer.
    EXPECT_EQ(back.use_count(), 1);
    EXPECT_EQ(static_cast<int>((*back)[L"inner"]), 3);
    // Attached to another tree, it moves there and lives on without the first.
    Settings other;
    ASSERT_TRUE(tree.AttachNamedNode(L"again", back));
    // Attaching to the second tree takes the node out of the first, so clearing that one later
    // cannot touch it.
    ASSERT_TRUE(other.AttachNamedNode(L"again", back));
    back.reset();
    EXPECT_FALSE(tree.Exists(L"again"));
    tree.Clear();
    EXPECT_EQ(static_cast<int>(other[L"again"][L"inner"]), 3);
}

// A node lives in one place: attaching one that is a child already, named or
// not, of this node or of another, takes it out there. Few children are
// searched one by one, many through the index, which must agree with the list.
TEST(SettingsTest, AttachMovesAChildFromWhereverItWas)
{
    for (const int extra : {1, 20}) {
        SCOPED_TRACE(extra);
        auto root = std::make_shared<Settings>();
        Settings& unnamed = root->AddUnnamed();
        unnamed = 7;
        for (int i = 0; i < extra; ++i)
            (*root)[L"k" + std::to_wstring(i)] = i;
        Settings& kept = (*root)[L"kept"];
        kept = 8;
        EXPECT_TRUE(root->Exists(L"kept"));   // makes the index of many children

        // The child is known here just by reference, so the pointer is made to share ownership
        // with root while pointing at the child.
        ASSERT_TRUE(root->AttachNamedNode(L"named", std::shared_ptr<Settings>(root, &unnamed)));
        // The extra children, the formerly unnamed one and "kept"; giving a name adds no child.
        EXPECT_EQ(root->ChildCount(), static_cast<std::size_t>(extra) + 2);
        EXPECT_EQ(Walk(root->IteratorUnnamed()), std::vector<std::wstring>{});
        EXPECT_EQ(&(*root)[L"named"], &unnamed);
        std::string bytes;
        ASSERT_TRUE(root->SaveToUtf8(L"Root", bytes));
        Settings loaded;
        std::wstring error;
        ASSERT_TRUE(loaded.LoadFromUtf8(bytes, L"Root", error)) << error;
        // Saving and loading would expose a node listed twice or under a stale name.
        EXPECT_EQ(loaded, *root);

        // Renamed into another tree, and into another parent of this one.
        for (Settings* target : {&loaded, &(*root)[L"k0"]}) {
            // The first round moves the node from root to loaded, the second from loaded to "k0",
            // so root has one child fewer after both.
            ASSERT_TRUE(target->AttachNamedNode(L"moved", std::shared_ptr<Settings>(root, &kept)));
            EXPECT_FALSE(root->Exists(L"kept"));
            EXPECT_FALSE(root->Exists(L"moved"));
            EXPECT_EQ(&(*target)[L"moved"], &kept);
            EXPECT_EQ(root->ChildCount(), static_cast<std::size_t>(extra) + 1);
        }
        EXPECT_FALSE(loaded.Exists(L"moved"));
        EXPECT_EQ(static_cast<int>((*root)[L"k0"][L"moved"]), 8);
        // Attached again under the name it has, it stays where it is.
        const std::vector<std::wstring> order = Walk(root->Iterator());
        ASSERT_TRUE(root->AttachNamedNode(L"k0", std::shared_ptr<Settings>(root, &(*root)[L"k0"])));
        EXPECT_EQ(Walk(root->Iterator()), order);
    }
    // The program's node outlives a tree it was in, and is in none after it.
    auto own = std::make_shared<Settings>();
    // The temporary tree dies at the end of this statement, leaving the node with no parent.
    EXPECT_TRUE(std::make_unique<Settings>()->AttachNamedNode(L"gone", own));
    Settings other;
    ASSERT_TRUE(other.AttachNamedNode(L"own", own));
    EXPECT_EQ(&other[L"own"], own.get());
}

TEST(SettingsTest, AttachRefusesNodesThatWouldMakeACycle)
{
    auto top = std::make_shared<Settings>();
    Settings& inner = (*top)[L"a"][L"b"];
    Settings& option = inner.OptionList().AddOption();
    EXPECT_FALSE(inner.AttachNamedNode(L"loop", top));
    // The way up also leads through option lists, so an option counts as lying below top.
    EXPECT_FALSE(option.AttachNamedNode(L"loop", top));
    // The pointer has its own count, so the node must be recognised by address; the empty deleter
    // keeps top from being destroyed twice.
    EXPECT_FALSE(top->AttachNamedNode(L"self", std::shared_ptr<Settings>(top.get(), [](Settings*) {})));
    EXPECT_FALSE(top->AttachNamedNode(L"null", nullptr));
    EXPECT_FALSE(inner.Exists(L"loop"));
    EXPECT_EQ(top->ChildCount(), 1u);
}

TEST(SettingsTest, IteratorHoldsItsChildAndReportsMisuse)
{
    Settings root = MixedChildren();
    SettingsIterator it = root.Iterator();
    // Before the first Iterate there is no current child, and asking for one throws.
    EXPECT_THROW(it.Current(), std::logic_error);
    ASSERT_TRUE(it.Iterate());
    // The returned pointer is dropped at once, which leaves the iterator as the last holder.
    root.DetachNamedNode(L"a");
    EXPECT_EQ(static_cast<int>(static_cast<Settings&>(it)), 1);   // still alive
    EXPECT_EQ(it.GetName(), L"a");
    it.Release();
    // Release ends the walk as well as the hold: it does not go on to the next child.
    EXPECT_FALSE(it.Iterate());
    EXPECT_EQ(it.GetName(), L"");
    EXPECT_FALSE(SettingsIterator().Iterate());
}
