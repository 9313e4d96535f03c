# The engine core: scene graph, actions and the runtime that drives them (director,
# scheduler, action manager, touch and back-key dispatch) and the drawing nodes over the
# GL ES renderer, and the host glue that runs them on the SDL surface. Nodes hand their world transform to virtual draw functions that drawing
# nodes override.
add_library(engine_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/actions/Action.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/ActionInstant.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/ActionInterval.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/CallFunc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/CallFuncN.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/DelayTime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/FadeOut.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/FiniteTimeAction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/MoveTo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/ScaleTo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/Sequence.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/Spawn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/ActionManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/Application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/BackKeyDispatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/Director.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/GraphicsRestore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/HostGlue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/Scheduler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/Touch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/TouchDispatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/Label.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/Layer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/LayerColor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/Menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/MenuItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/MenuItemImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/MenuItemSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/MenuItemToggle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/Node.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/ParticleExamples.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/ParticleSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/ParticleSystemQuad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/Scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/Sprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/SpriteFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene/SpriteFrameCache.cpp)
target_link_libraries(engine_core PUBLIC engine_base engine_media engine_platform engine_render)
