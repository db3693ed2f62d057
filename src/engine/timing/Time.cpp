/*
 * Keeps a game clock and a real clock that move by a fixed step in each BeginFrame, so nothing
 * here measures elapsed time. Only the game clock follows the scale. Calendar time is the real
 * clock plus an offset set by SetCalendar, and DateTime turns such seconds into date fields and
 * back.
 */
#include "engine/timing/Time.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

struct Clocks {
    double game = 0;
    double real = 0;
    double unixAtStart = 0;
    int utcOffset = 0;
    float scale = 1;
    float delta = Time::StepSeconds;
    std::int64_t frame = 0;
};

PerRun<Clocks> clocks;

std::tm ToParts(const DateTime& date) {
    std::tm parts{};
    parts.tm_year = date.year - 1900;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day;
    parts.tm_hour = date.hour;
    parts.tm_min = date.minute;
    parts.tm_sec = date.second;
    return parts;
}

} // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    constexpr double YearOne = -62135596800, YearTenThousand = 253402300799;
    // NaN passes through clamp unchanged and cannot be cast to an integer, so it is replaced
    // first; the range keeps infinities out of the cast.
    seconds = std::isnan(seconds) ? 0 : std::clamp(seconds, YearOne, YearTenThousand);
    // Rounding down keeps the milliseconds positive before 1970: -0.5 becomes second -1 and 500
    // ms.
    const auto whole = std::time_t(std::floor(seconds));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    return {parts.tm_year + 1900,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            int((seconds - double(whole)) * 1000)};
}

double DateTime::ToUnixSeconds() const {
    std::tm parts = ToParts(*this);
    // The fields are read as UTC, so a date from Local() gives seconds that are shifted by the UTC
    // offset. Fields out of range carry over: month 13 is January of the next year.
    return double(timegm(&parts)) + millisecond / 1000.0;
}

std::string DateTime::Format(const char* pattern) const {
    std::tm parts = ToParts(*this);
    timegm(&parts); // fills in the weekday
    char text[128];
    // A result that does not fit in 127 characters makes strftime return 0, which gives an empty
    // text.
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

namespace Time {

float Now() {
    return float(clocks->game);
}
float Delta() {
    return clocks->delta;
}
float Scale() {
    return clocks->scale;
}
void SetScale(float scale) {
    // Negative scales become 0, so game time can stop but not run back. Delta and the clock follow
    // at the next BeginFrame.
    clocks->scale = std::max(scale, 0.f);
}
float RealNow() {
    return float(clocks->real);
}
float RealDelta() {
    return StepSeconds;
}
std::int64_t Frame() {
    return clocks->frame;
}
double UnixSeconds() {
    return clocks->unixAtStart + clocks->real;
}
int UtcOffsetSeconds() {
    return clocks->utcOffset;
}
DateTime Utc() {
    return DateTime::FromUnixSeconds(UnixSeconds());
}
DateTime Local() {
    return DateTime::FromUnixSeconds(UnixSeconds() + clocks->utcOffset);
}
double PreciseNow() {
    // A float loses small steps in a long run: from 131072 seconds on, its neighbours are 1/64 s
    // apart.
    return clocks->game;
}
double PreciseRealNow() {
    return clocks->real;
}

void SetCalendar(double unixSeconds, int utcOffsetSeconds) {
    // Stores what the calendar showed when the real clock stood at 0: 1000 set at real time 10 is
    // kept as 990, and five seconds later UnixSeconds gives 1005.
    clocks->unixAtStart = unixSeconds - clocks->real;
    clocks->utcOffset = utcOffsetSeconds;
}

void BeginFrame() {
    ++clocks->frame;
    clocks->delta = StepSeconds * clocks->scale;
    // Computed in double instead of adding the float delta, whose rounding would build up over
    // many frames.
    clocks->game += double(clocks->scale) / FramesPerSecond;
    clocks->real += 1.0 / FramesPerSecond;
}

void SkipRealTime(double seconds) {
    // This moves the calendar and brings real-time waits closer, while game time, Delta and the
    // frame number stay as they are.
    clocks->real += seconds;
}

} // namespace Time
