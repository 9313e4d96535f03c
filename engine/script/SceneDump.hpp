#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class Node;

/// The running scene graph as JSON, for tests, demos and reviews.
///
/// A node: "class", "tag", "name" (when it has one), "z", "position" [x, y], "anchor" [x, y],
/// "contentSize" [w, h], "scaleX", "scaleY", "visible", "worldBox" [x, y, w, h] (drawing
/// coordinates: the content size through the node's transform), "opacity" (nodes with a
/// colour), "texture" (a sprite's texture file, empty for one made in memory), "drawnBox"
/// [x, y, w, h] (a sprite's: the rectangle its quad covers in drawing coordinates, where the
/// picture really is when the sprite was sized to a box), "text" (labels), "enabled" / "selected"
/// (menu items), "selectedIndex" (toggles), "properties" (what the node adds through
/// `Node::describe`, an object, present when not empty) and "children" (in drawing order).
///
/// The whole dump: "director" {"runningScene" (its class or null), "paused",
/// "animationInterval", "winSize" [w, h], "contentScaleFactor", "drawCalls"} and "scene"
/// (the running scene's node, or null).
class SceneDump {
  public:
    /// One node and its subtree.
    static nlohmann::json dumpNode(const Node& node);
    /// The director's state and the running scene; `drawCalls` is the last frame's count.
    static nlohmann::json dump(unsigned int drawCalls);
    /// Writes `dump(drawCalls)` to `path`, indented. False with `error` set when the file
    /// cannot be written.
    static bool writeFile(const std::string& path, unsigned int drawCalls, std::string& error);
};

} // namespace eng
