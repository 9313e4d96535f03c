/*
 * Fills in the fixed names by which the engine knows this game, as a fresh value on each call.
 */
#include "Classes/GameIdentity.hpp"

eng::AppIdentity GameIdentity::make() {
    eng::AppIdentity identity;
    identity.name = "hidden-objects";
    identity.dataFolderName = "hidden-objects";
    identity.dataDirVariable = "HIDDEN_OBJECTS_DATA_DIR";
    identity.windowTitle = "Hidden Objects";
    identity.windowIconFile = "icon.png";
    return identity;
}
