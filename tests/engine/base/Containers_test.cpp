/*
 * Checks the reference-counted containers by the counts they leave on their elements and the order
 * in which they hand them back. Objects from create() carry one reference that the shared
 * autorelease pool owns until the fixture drains it after each test. An element held by one
 * container therefore shows a count of 2, and 1 once it is removed.
 */
#include "engine/base/Array.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Dictionary.hpp"
#include "engine/base/Integer.hpp"
#include "engine/base/Set.hpp"
#include "engine/base/String.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <gtest/gtest.h>

namespace {

class ContainersTest : public ::testing::Test {
  protected:
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
};

TEST_F(ContainersTest, ArrayRetainsItsElementsAndReleasesOnRemoval) {
    eng::Array* array = eng::Array::create();
    eng::Integer* one = eng::Integer::create(1);
    array->addObject(one);
    array->addObject(eng::Integer::create(2));
    // Inserting at the front shifts the rest, so the array reads 0, 1, 2 and one sits at index 1.
    array->insertObject(eng::Integer::create(0), 0);
    EXPECT_EQ(one->getReferenceCount(), 2u);
    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(array->at<eng::Integer>(0)->getValue(), 0);
    EXPECT_EQ(array->indexOfObject(one), 1);

    // Swapping the ends turns 0, 1, 2 into 2, 1, 0.
    array->exchangeObjectsAtIndex(0, 2);
    EXPECT_EQ(array->at<eng::Integer>(0)->getValue(), 2);
    array->removeObject(one);
    EXPECT_EQ(one->getReferenceCount(), 1u);
    EXPECT_FALSE(array->containsObject(one));
    EXPECT_EQ(array->indexOfObject(one), -1);
}

TEST_F(ContainersTest, ArrayRefusesNullAndStaysAsItWas) {
    // Makes a failed precondition return to the caller, so the calls with null come back and the
    // array can be inspected.
    eng::test::ReleasePreconditions release;
    eng::Array* array = eng::Array::create();
    eng::Integer* one = eng::Integer::create(1);
    array->addObject(one);
    array->addObject(nullptr);
    array->insertObject(nullptr, 0);
    ASSERT_EQ(array->count(), 1u);
    EXPECT_EQ(array->objectAtIndex(0), one);
}

TEST_F(ContainersTest, SetKeepsArrivalOrderAndIgnoresDuplicates) {
    eng::Set* set = eng::Set::create();
    eng::String* a = eng::String::create("a");
    eng::String* b = eng::String::create("b");
    set->addObject(b);
    set->addObject(a);
    set->addObject(b);
    EXPECT_EQ(set->count(), 2u);
    // The repeated add takes no second reference; 3 here would mean that one removal no longer
    // lets go of b.
    EXPECT_EQ(b->getReferenceCount(), 2u);
    EXPECT_EQ(set->anyObject(), b);
    set->removeObject(b);
    EXPECT_EQ(set->anyObject(), a);
    EXPECT_EQ(b->getReferenceCount(), 1u);
}

TEST_F(ContainersTest, DictionaryListsKeysInInsertionOrderAfterRemovalsAndReplacements) {
    eng::Dictionary* dict = eng::Dictionary::create();
    // The keys are unsorted on purpose: a container that listed them by value would fail.
    for (long key : {7L, 3L, 11L, 5L}) {
        dict->setObject(eng::Integer::create(static_cast<int>(key)), key);
    }
    dict->removeObjectForKey(3);
    dict->setObject(eng::Integer::create(70), 7); // replaces in place
    dict->setObject(eng::Integer::create(3), 3);  // a removed key comes back at the end

    // 7, 3, 11, 5 loses 3, keeps 7 in its first place when replaced, then gains 3 at the end.
    EXPECT_EQ(dict->allKeys(), (std::vector<long>{7, 11, 5, 3}));
    EXPECT_EQ(dict->objectForKey<eng::Integer>(7)->getValue(), 70);
    EXPECT_EQ(dict->objectForKey(99), nullptr);
}

TEST_F(ContainersTest, DestroyingAContainerReleasesItsElements) {
    eng::Integer* value = eng::Integer::create(5);
    // Built with new rather than create(), so release() below destroys the containers at once and
    // not at the drain.
    auto* array = new eng::Array();
    auto* dict = new eng::Dictionary();
    array->addObject(value);
    dict->setObject(value, 1);
    EXPECT_EQ(value->getReferenceCount(), 3u);
    array->release();
    dict->release();
    EXPECT_EQ(value->getReferenceCount(), 1u);
}

} // namespace
