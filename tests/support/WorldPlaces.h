#pragma once

#include "engine/Prelude.h"

/// Where each item of a saved world is once the game has put its locations back, as the child would find it: on
/// which holding area of which prop, character or thing, and where in the world.
namespace WorldPlaces {

struct Place {
    std::string location;
    std::string id;
    int itemId = 0;
    /// The template's name: "Shared/ItemFood".
    std::string kind;
    /// "." for the location itself, the path of a prop below the location's root ("/Bench"), or the id of an item.
    std::string owner;
    /// The holding area's path below its owner: "/RightSeat", "/Rig/LeftArm/LeftHandArea".
    std::string area;
    Vec2 at{0};
    /// In the text that it was read from.
    int line = 0;
};

/// Starts the app of each location with `world` as its save, there, and notes where every item is. `beforeLaunch`
/// runs in each run before the game starts, as for a scene that stands in for a packaged one. Errors logged on the
/// way are added to `errors`.
std::vector<Place> Read(const std::string& world, const std::vector<std::string>& locations,
                        std::vector<std::string>& errors, const std::function<void()>& beforeLaunch = {});

/// A line for each: `location id itemId kind owner area x y`.
std::string Write(const std::vector<Place>& places);
std::vector<Place> Parse(std::string_view text);

} // namespace WorldPlaces
