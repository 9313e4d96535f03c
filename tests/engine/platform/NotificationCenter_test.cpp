/*
 * Checks the rules by which posted notifications reach observers: name, sender filter,
 * registration order, and changes made while a post is running. Listeners write their calls into
 * one log shared by the fixture, so an expected sequence shows both who was called and in what
 * order. The centre is a single instance that outlives each test, so the fixture unregisters its
 * listeners after every one.
 */
#include "engine/base/Ref.hpp"
#include "engine/platform/NotificationCenter.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using eng::NotificationCenter;
using eng::Ref;

namespace {

/// An observer that logs each call as "<its name>:<sender's name or ->" into a shared log,
/// and can run an extra action from inside its callback.
class Listener : public Ref {
  public:
    Listener(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}

    void onPost(Ref* sender) {
        // A null sender, or one that is not a Listener, casts to null and is logged as "-".
        const auto* from = dynamic_cast<Listener*>(sender);
        mLog.push_back(mName + ":" + (from != nullptr ? from->mName : "-"));
        // Runs after the entry is logged, so a listener that unregisters itself here still shows
        // up in the log.
        if (action) {
            action();
        }
    }

    std::function<void()> action;

  private:
    std::string mName;
    std::vector<std::string>& mLog;
};

class NotificationCenterTest : public ::testing::Test {
  protected:
    // The listeners die with the fixture; a registration left behind would point at a dead object
    // in the next test's posts.
    void TearDown() override {
        for (Listener* l : {&a, &b, &c, &objectX, &objectY}) {
            center().removeAllObservers(l);
        }
    }
    static NotificationCenter& center() { return NotificationCenter::getInstance(); }
    void observe(Listener& target, const std::string& name, Ref* object = nullptr) {
        center().addObserver(&target, eng::objectHandler(&Listener::onPost), name, object);
    }

    // Declared before the listeners, which keep a reference to it, so it is built first and
    // destroyed last.
    std::vector<std::string> log;
    Listener a{"a", log}, b{"b", log}, c{"c", log};
    Listener objectX{"x", log}, objectY{"y", log};
};

} // namespace

TEST_F(NotificationCenterTest, DeliversByNameInRegistrationOrder) {
    observe(b, "level.done");
    observe(a, "level.done");
    observe(c, "other");
    observe(a, "level.done"); // a duplicate registration is ignored
    center().postNotification("level.done");
    center().postNotification("level.done", &objectX);
    center().postNotification("nobody");
    EXPECT_EQ(log, (std::vector<std::string>{"b:-", "a:-", "b:x", "a:x"}));
}

TEST_F(NotificationCenterTest, ObjectFilterMatchesOnlyThatObject) {
    observe(a, "n", &objectX);
    observe(b, "n");
    center().postNotification("n");
    center().postNotification("n", &objectY);
    center().postNotification("n", &objectX);
    // The post without a sender and the one from objectY pass a by; b, registered with a null
    // object, hears all three.
    EXPECT_EQ(log, (std::vector<std::string>{"b:-", "b:y", "a:x", "b:x"}));
}

TEST_F(NotificationCenterTest, RemovalIsByTargetAndName) {
    observe(a, "one");
    observe(a, "two");
    observe(b, "one");
    center().removeObserver(&a, "one");
    center().postNotification("one");
    center().postNotification("two");
    EXPECT_EQ(log, (std::vector<std::string>{"b:-", "a:-"}));
    // The count returned is of registrations removed: "one" is already gone, so only "two" is
    // left, and a second call finds none.
    EXPECT_EQ(center().removeAllObservers(&a), 1);
    EXPECT_EQ(center().removeAllObservers(&a), 0);
    log.clear();
    center().postNotification("two");
    EXPECT_TRUE(log.empty());
}

TEST_F(NotificationCenterTest, ChangesDuringAPostAreSafe) {
    // a removes itself and c; b adds c again: c, removed before its turn, is skipped now and
    // called by the next post
    observe(a, "n");
    observe(b, "n");
    observe(c, "n");
    a.action = [&] {
        center().removeAllObservers(&a);
        center().removeObserver(&c, "n");
    };
    b.action = [&] { observe(c, "n"); };
    center().postNotification("n");
    EXPECT_EQ(log, (std::vector<std::string>{"a:-", "b:-"}));
    // The actions are cleared so that the second post only logs. By now a is gone and c has been
    // registered anew behind b.
    a.action = nullptr;
    b.action = nullptr;
    log.clear();
    center().postNotification("n");
    EXPECT_EQ(log, (std::vector<std::string>{"b:-", "c:-"}));
}
