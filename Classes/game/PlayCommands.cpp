/*
 * Adds three script commands that play or inspect the running level: find taps one item, find-all
 * taps until none is left, and left writes the remaining items to a JSON file. Each starts with
 * readLeft, which gets the game scene and its open items or reports the failure to the script
 * context. Taps go in as touch events rather than calls on the scene, so find-all has to read the
 * scene again to learn their effect.
 */
#include "Classes/game/PlayCommands.hpp"

#include "Classes/game/GameScene.hpp"
#include "Classes/game/ItemsToFind.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/script/ScriptCommandRegistry.hpp"
#include "engine/script/ScriptContext.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using Type = eng::InputEvent::Type;

// the finger the `tap` command uses
constexpr int kFinger = 0;

/// The game scene on screen, or null with `error` set.
GameScene* runningGameScene(const std::string& command, std::string& error) {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Node* first = nullptr;
    if (scene && scene->getChildrenCount() > 0) {
        first = static_cast<eng::Node*>(scene->getChildren()->objectAtIndex(0));
    }
    // A cast of null stays null, so a missing scene, an empty one and one with another first child
    // all end in the same error.
    auto* game = dynamic_cast<GameScene*>(first);
    if (!game) {
        error = command + ": the running scene is not a game scene (its first child is " +
                (first ? first->getClassName() : "missing") + ")";
    }
    return game;
}

/// The running game scene with the items left on it; null after `context.fail`.
GameScene* readLeft(eng::ScriptContext& context, const std::string& command,
                    std::vector<ItemsToFind::Entry>& left) {
    std::string error;
    GameScene* game = runningGameScene(command, error);
    if (!game) {
        context.fail(error);
        return nullptr;
    }
    if (!ItemsToFind::read(*game, left, error)) {
        context.fail(command + ": " + error);
        return nullptr;
    }
    return game;
}

void tapAt(eng::ScriptContext& context, const eng::Point& at) {
    // Both events share one finger and one point, so the touch travels no distance, and each gets
    // a step of its own.
    context.post(eng::InputEvent::touch(Type::TouchBegan, kFinger, at));
    context.step();
    context.post(eng::InputEvent::touch(Type::TouchEnded, kFinger, at));
    context.step();
}

bool find(eng::ScriptContext& context, const eng::ScriptCommand&) {
    std::vector<ItemsToFind::Entry> left;
    if (!readLeft(context, "find", left)) {
        return false;
    }
    if (left.empty()) {
        return context.fail("find: nothing is left to find");
    }
    // Success means that the tap was sent; whether the item was found is not checked here.
    tapAt(context, left.front().windowCentre);
    return true;
}

bool findAll(eng::ScriptContext& context, const eng::ScriptCommand&) {
    std::vector<ItemsToFind::Entry> left;
    if (!readLeft(context, "find-all", left)) {
        return false;
    }
    if (left.empty()) {
        return context.fail("find-all: nothing is left to find");
    }
    // one tap per item that was left: a tap that finds nothing must not loop for ever
    for (std::size_t taps = left.size(); taps > 0 && !left.empty(); --taps) {
        // With three items there are at most three taps. One that finds nothing leaves the same
        // item in front and uses up a turn, so the loop ends with items over and the command
        // fails.
        tapAt(context, left.front().windowCentre);
        if (!readLeft(context, "find-all", left)) {
            return false;
        }
    }
    if (!left.empty()) {
        const eng::Point& at = left.front().windowCentre;
        return context.fail("find-all: item " + std::to_string(left.front().id) + " at (" +
                            std::to_string(at.x) + ", " + std::to_string(at.y) +
                            ") is still to be found after its tap (covered, or panned away?)");
    }
    return true;
}

bool writeLeft(eng::ScriptContext& context, const eng::ScriptCommand& command) {
    std::vector<ItemsToFind::Entry> left;
    const GameScene* game = readLeft(context, "left", left);
    if (!game) {
        return false;
    }
    nlohmann::json out;
    const LevelMenuItem* level = game->getLevelMenuItem();
    out["levelId"] = level ? nlohmann::json(level->getLevelId()) : nlohmann::json(nullptr);
    // Set explicitly so that an empty list is written as [] and the key is present; having nothing
    // left is no failure here, unlike in find.
    out["left"] = nlohmann::json::array();
    for (const ItemsToFind::Entry& entry : left) {
        out["left"].push_back(
            {{"id", entry.id},
             {"window", nlohmann::json::array({entry.windowCentre.x, entry.windowCentre.y})}});
    }
    std::ofstream file(command.path);
    file << out.dump(2) << '\n';
    // A stream that failed to open or write keeps its error state, so this one test covers
    // opening, writing and flushing.
    if (!file.flush()) {
        return context.fail("left: cannot write " + command.path);
    }
    return true;
}

} // namespace

bool PlayCommands::addTo(eng::ScriptCommandRegistry& registry) {
    bool added = registry.add("find", {}, find);
    // The call stands before && so that it runs even if an earlier add failed; the other way
    // round, it would be skipped.
    added = registry.add("find-all", {}, findAll) && added;
    return registry.addWithPath("left", writeLeft) && added;
}
