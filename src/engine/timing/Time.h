#pragma once

#include <cstdint>
#include <string>

/// A moment on the calendar.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

    static DateTime FromUnixSeconds(double seconds);
    double ToUnixSeconds() const;
    /// In the notation of strftime.
    std::string Format(const char* pattern) const;
};

/// The run's clocks, in seconds. They stand still within a frame.
namespace Time {

inline constexpr int FramesPerSecond = 60;
inline constexpr float StepSeconds = 1.f / FramesPerSecond;

/// Game time: it follows the scale and stops while the app is paused.
float Now();
float Delta();
float Scale();
void SetScale(float scale);

/// Real time since the run began, pauses included.
float RealNow();
float RealDelta();

std::int64_t Frame();

double UnixSeconds();
int UtcOffsetSeconds();
DateTime Utc();
DateTime Local();

// For the engine and the main loop.
double PreciseNow();
double PreciseRealNow();
void SetCalendar(double unixSeconds, int utcOffsetSeconds);
void BeginFrame();
/// Real time that passed without frames.
void SkipRealTime(double seconds);

} // namespace Time
