#pragma once

#include "app/Driver.h"
#include "engine/Prelude.h"

struct SDL_Renderer;
class SdlPainter;

inline constexpr const char* BenchLocation = "House1";

/// Wall-clock milliseconds from an arbitrary start, the same in every process.
double Milliseconds();

template <class F> double MillisecondsOf(F&& work) {
    const double start = Milliseconds();
    work();
    return Milliseconds() - start;
}

double Percentile(std::vector<double> samples, double share);

/// A window that does not wait for the screen. Throws when there is no display.
std::shared_ptr<SDL_Renderer> OpenRenderer(int width, int height);

/// A data directory that is removed with its owner.
struct ScratchWorld {
    ScratchWorld();
    ~ScratchWorld();

    GameOptions options;
};

/// The real game in a new world, standing in a location. With a renderer it rasterises and can draw.
class Playroom {
public:
    explicit Playroom(const std::string& location = BenchLocation, const std::shared_ptr<SDL_Renderer>& renderer = {});

    /// Switches through the loading screen, running its frames as fast as they go.
    void GoTo(const std::string& location);
    /// Strews copies of the location's small items over the floor until it has so many.
    void Crowd(int itemCount);

private:
    void WaitForLoad();

    ScratchWorld world;
    std::optional<Driver> driver;
};
