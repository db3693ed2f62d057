#pragma once

#include "app/GameOptions.h"

/// Works out the area from the location. Throws when either is not in this build.
GameOptions ResolveDestination(GameOptions options);

/// Tells the game which app it is and where to go, and loads the first scene. The platform must be installed.
void Launch(Engine& engine, const GameOptions& options);
