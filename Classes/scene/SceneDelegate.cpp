/*
 * Supplies empty switches and no level actions, so a screen overrides only what it needs.
 */
#include "Classes/scene/SceneDelegate.hpp"

void SceneDelegate::activateDelegates() {
}

void SceneDelegate::deactivateDelegates() {
}

LevelActions* SceneDelegate::levelActions() {
    return nullptr;
}
