/*
 * Builds a filled rectangle through `Rectangle::init` and adds to its dump whether it has a parent
 * at that moment.
 */
#include "Classes/scene/LoadingOverlay.hpp"

#include "engine/scene/PropertyWriter.hpp"

LoadingOverlay* LoadingOverlay::create(const eng::Rect& rect, const eng::Color4B& color) {
    return eng::create<LoadingOverlay>(rect, color, true);
}

void LoadingOverlay::describe(eng::PropertyWriter& writer) const {
    Rectangle::describe(writer);
    writer.writeBool("up", getParent() != nullptr);
}
