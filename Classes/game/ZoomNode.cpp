/*
 * Returns a copy of the size that the deriving class has stored.
 */
#include "Classes/game/ZoomNode.hpp"

eng::Size ZoomNode::getNodeSize() const {
    return mNodeSize;
}
