#pragma once

#include "core/scenes/ids/Games.h"

/// Where the title and the hub meet what is meant for parents.
namespace GrownUpScreens {

/// The parents' gate or a module of the framework has the screen, so touches are not the game's.
bool AreInTheWay();
/// Shows the parents' gate, and behind it the store page of that area's app, if it has one.
void OpenStorePage(Games area);

} // namespace GrownUpScreens
