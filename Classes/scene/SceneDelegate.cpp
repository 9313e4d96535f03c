#include "Classes/scene/SceneDelegate.hpp"

void SceneDelegate::activateDelegates() {
}

void SceneDelegate::deactivateDelegates() {
}
