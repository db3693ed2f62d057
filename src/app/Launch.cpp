#include "app/Launch.h"

#include "engine/objects/Scenes.h"

GameOptions ResolveDestination(GameOptions options) {
    if (!options.location.empty() && !Scenes::Exists(options.location))
        Fail("there is no location '{}'", options.location);
    return options;
}

void Launch(Engine& engine, const GameOptions& options) {
    engine.Start(options.location.empty() ? Scenes::BuildList().at(0) : options.location);
}
