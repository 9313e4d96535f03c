/*
 * Keeps one identity in a function-local static, so `get` before any `set` returns the defaults.
 */
#include "engine/platform/AppIdentity.hpp"

namespace eng {

namespace {

AppIdentity& current() {
    static AppIdentity identity;
    return identity;
}

} // namespace

void AppIdentity::set(const AppIdentity& identity) {
    current() = identity;
}

const AppIdentity& AppIdentity::get() {
    return current();
}

} // namespace eng
