#pragma once

#include "app/Driver.h"
#include "engine/Prelude.h"

struct SDL_Renderer;
class SdlPainter;

inline constexpr const char* BenchLocation = "House1";

/// Wall-clock milliseconds from an arbitrary start, the same in every process.
double Milliseconds();

/// The processor time of the calling thread, in milliseconds.
double ThreadMilliseconds();

template <class F> double MillisecondsOf(F&& work) {
    const double start = Milliseconds();
    work();
    return Milliseconds() - start;
}

double Percentile(std::vector<double> samples, double share);

/// The app of a location: "mall" for "Cinema".
std::string AreaOf(const std::string& location);

/// A window that does not wait for the screen. Throws when there is no display.
std::shared_ptr<SDL_Renderer> OpenRenderer(int width, int height);

/// A data directory that is removed with its owner.
struct ScratchWorld {
    ScratchWorld();
    ~ScratchWorld();

    GameOptions options;
};

/// The real game in a new world, standing in a location or, with none, at its app's title. With a renderer it
/// rasterises and can draw.
class Playroom {
public:
    explicit Playroom(const std::string& location = BenchLocation, const std::shared_ptr<SDL_Renderer>& renderer = {},
                      const std::string& area = {});

    /// The app that is running: "street".
    const std::string& Area() const { return area; }
    /// Leaves this app, with its save, and starts the other at its title in the same world, as a portal does.
    void OpenApp(const std::string& otherArea);
    /// Switches through the loading screen, running its frames as fast as they go; with a renderer a few of them are
    /// drawn, as by a window that cannot keep up. A location of another area is reached through its app. Gives the
    /// milliseconds that the screen took to show the drawn frames, which are no work of the switch.
    double GoTo(const std::string& location);
    /// The processor time of this thread that the last switch took, without showing its frames.
    double StepsMilliseconds() const { return stepsMilliseconds; }
    /// Strews copies of the location's small items over the floor until it has so many.
    void Crowd(int itemCount);

private:
    void Start(const std::string& location);
    double WaitForLoad();

    ScratchWorld world;
    std::shared_ptr<SDL_Renderer> renderer;
    std::string area;
    std::optional<Driver> driver;
    double stepsMilliseconds = 0;
};
