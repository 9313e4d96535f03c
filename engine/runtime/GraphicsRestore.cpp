/*
 * Runs the rebuild steps in a fixed order on a new GL context and reports shaders and textures
 * together.
 */
#include "engine/runtime/GraphicsRestore.hpp"

#include "engine/platform/NotificationCenter.hpp"
#include "engine/render/DrawPrimitives.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/ShaderCache.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/runtime/Director.hpp"

namespace eng {

bool GraphicsRestore::restore() {
    DrawPrimitives::init();
    GLStateCache::getInstance().invalidate();
    // Both results are stored before they are combined, so failed shaders do not skip the texture
    // reload.
    const bool shaders = ShaderCache::getInstance().reloadDefaultShaders();
    const bool textures = Texture2D::reloadAll();
    NotificationCenter::getInstance().postNotification(kEventComeToForeground);
    Director::getInstance()->setGLDefaultValues();
    return shaders && textures;
}

} // namespace eng
