/*
 * Checks reference counting by watching destructors run: an object dies with its last reference,
 * whether that goes by release(), by a drain of the shared pool or with the last RefPtr. There is
 * no fixture here, so a test that autoreleases objects drains the pool itself before it counts
 * deaths.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

#include <gtest/gtest.h>

namespace {

// Counts its destructions so ownership can be checked without peeking at the heap.
class Tracked : public eng::Ref {
  public:
    // The counter is borrowed and must outlive the object.
    explicit Tracked(int* deaths) : mDeaths(deaths) {}
    ~Tracked() override { ++*mDeaths; }

  private:
    int* mDeaths;
};

// An object whose destructor autoreleases another: the drain must release both.
class Chained : public eng::Ref {
  public:
    explicit Chained(int* deaths) : mDeaths(deaths) {}
    ~Chained() override {
        (new Tracked(mDeaths))->autorelease();
        ++*mDeaths;
    }

  private:
    int* mDeaths;
};

// Counts live instances, so an object that create() makes and then drops after a failed init()
// shows up as a return to 0.
struct FailingInit : eng::Ref {
    static int alive;
    FailingInit() { ++alive; }
    ~FailingInit() override { --alive; }
    bool init(bool ok) { return ok; }
};
int FailingInit::alive = 0;

TEST(Ref, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
    int deaths = 0;
    auto* kept = new Tracked(&deaths);
    kept->autorelease();
    kept->retain();
    (new Tracked(&deaths))->autorelease();
    // autorelease() leaves the count alone: the first reference now belongs to the pool, the
    // second came from retain().
    EXPECT_EQ(kept->getReferenceCount(), 2u);

    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, DrainReleasesWhatDestructorsAutorelease) {
    int deaths = 0;
    (new Chained(&deaths))->autorelease();
    eng::AutoreleasePool::shared().drain();
    // One death is the Chained object, the other the Tracked it put into the pool while the drain
    // was already running.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(eng::AutoreleasePool::shared().size(), 0u);
}

TEST(Ref, CreateDestroysObjectWhoseInitFails) {
    EXPECT_EQ(eng::create<FailingInit>(false), nullptr);
    EXPECT_EQ(FailingInit::alive, 0);
    FailingInit* ok = eng::create<FailingInit>(true);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(eng::AutoreleasePool::shared().contains(ok));
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(FailingInit::alive, 0);
}

TEST(RefPtr, RetainsWhileHeldAndSurvivesSelfAssignment) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    {
        eng::RefPtr<Tracked> a(object);
        object->release(); // the pointer is now the only owner
        EXPECT_EQ(deaths, 0);
        // Assigns the object its only owner already holds; releasing the old pointer before
        // retaining the new one would destroy it here.
        a = a.get();
        eng::RefPtr<Tracked> b = a;
        EXPECT_EQ(object->getReferenceCount(), 2u);
        eng::RefPtr<Tracked> c = std::move(b);
        EXPECT_FALSE(b);
        // The move hands over b's reference instead of adding one, so a and c account for the two.
        EXPECT_EQ(object->getReferenceCount(), 2u);
    }
    EXPECT_EQ(deaths, 1);
}

} // namespace
