/*
 * Checks both outcomes of a failed precondition: the macro yields false and logs once for each
 * place in the code, or the process ends with the message.
 */
#include "engine/base/Precondition.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Holds the macro at one place in the source, so repeated calls count as the same site.
bool refuseAtOneSite(bool holds) {
    return ENG_PRECONDITION(holds, "the test's precondition");
}

TEST(Precondition, AReleaseBuildRefusesAndLogsEachSiteOnce) {
    test::ReleasePreconditions release;
    // The count is shared by the process, so the test compares differences from this start.
    const int before = Precondition::getLoggedCount();
    EXPECT_TRUE(refuseAtOneSite(true));
    EXPECT_EQ(Precondition::getLoggedCount(), before) << "a kept precondition logs nothing";
    EXPECT_FALSE(refuseAtOneSite(false));
    EXPECT_FALSE(refuseAtOneSite(false));
    EXPECT_EQ(Precondition::getLoggedCount(), before + 1) << "one line for the site";
    EXPECT_FALSE(ENG_PRECONDITION(false, "another site"));
    EXPECT_EQ(Precondition::getLoggedCount(), before + 2);
}

TEST(PreconditionDeathTest, ABuildThatStopsOnFailureStopsNamingTheMessage) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The statement runs in a child process, so the changed setting does not reach other tests.
    EXPECT_DEATH(
        {
            Precondition::setStopsOnFailure(true);
            ENG_PRECONDITION(1 + 1 == 3, "arithmetic is broken");
        },
        "engine: refused: arithmetic is broken");
}

} // namespace
} // namespace eng
