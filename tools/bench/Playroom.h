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

/// What the process held when it was largest, as watched at each drawn frame of an entry.
struct MemoryAtPeak {
    double residentMb = 0;
    /// Of the heap: what is in use, and what it keeps from the system besides.
    double heapInUseMb = 0;
    double heapFreeMb = 0;
    /// The picture cache's textures of tiles and stand-ins, its spare textures and its compressed tiles.
    double tilesMb = 0;
    double standInsMb = 0;
    double sparesMb = 0;
    double storedMb = 0;
    std::string location;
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
    /// The largest that the process was while switching, and what it held then.
    const MemoryAtPeak& Peak() const { return peak; }
    /// Strews copies of the location's small items over the floor until it has so many.
    void Crowd(int itemCount);

private:
    void Start(const std::string& location);
    double WaitForLoad();
    void WatchMemory();

    ScratchWorld world;
    std::shared_ptr<SDL_Renderer> renderer;
    std::string area;
    std::optional<Driver> driver;
    double stepsMilliseconds = 0;
    MemoryAtPeak peak;
    std::string goingTo;
};
