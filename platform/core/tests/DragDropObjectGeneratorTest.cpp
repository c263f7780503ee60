/*
 * Checks when a mouse press turns into a drag. The press point is set first, then pointer
 * positions are passed in, and the generator asks its control for an object once the pointer is
 * far enough. The object goes to the one shared manager, whose state shows whether a drag runs.
 */
#include "platform/core/DDBaseDataObject.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/DragDropObjectGenerator.h"
#include "platform/ui/UILoop.h"

#include <gtest/gtest.h>

namespace {

// Counts how often an object is asked for, and can refuse to supply one.
class Generator : public DragDropObjectGenerator {
public:
    bool supply = false;
    int asked = 0;

protected:
    std::unique_ptr<DDBaseDataObject> CreateDragObject() override
    {
        ++asked;
        return supply ? std::make_unique<DDBaseDataObject>() : nullptr;
    }
};

}   // namespace

// A press becomes a drag once the pointer moves past the drag distance, once
// per press; the object the control supplies is handed to the manager.
TEST(DragDropObjectGeneratorTest, APressBecomesADragPastTheDistanceOnce)
{
    UILoop loop(UILoop::TimeSource::Manual);
    Generator generator;
    const int d = DragDropObjectGenerator::kDragDistance;
    EXPECT_FALSE(generator.DragAndDropObject({50, 50})) << "no press";
    generator.SetStartDropPoint({10, 10});
    // Exactly the drag distance on both axes is not enough. Each axis counts by itself, since the
    // diagonal is already longer than d.
    EXPECT_FALSE(generator.DragAndDropObject({10 + d, 10 - d}));
    // The answer is true although no object is supplied, so it does not mean that a drag is
    // running.
    EXPECT_TRUE(generator.DragAndDropObject({10, 10 + d + 1}));
    EXPECT_FALSE(generator.DragAndDropObject({40, 40})) << "the press is used up";
    EXPECT_EQ(generator.asked, 1);
    EXPECT_FALSE(DragDropManager::Instance().IsDragging()) << "nothing supplied, nothing dragged";

    generator.SetStartDropPoint({10, 10});
    generator.ResetStartDropPoint();
    EXPECT_FALSE(generator.DragAndDropObject({40, 40})) << "released before moving";

    generator.supply = true;
    generator.SetStartDropPoint({10, 10});
    EXPECT_TRUE(generator.DragAndDropObject({10 - d - 1, 10}));
    EXPECT_TRUE(DragDropManager::Instance().IsDragging());
    // The manager outlives the test, so the drag must not be left open for the next one.
    DragDropManager::Instance().Cancel();
}
