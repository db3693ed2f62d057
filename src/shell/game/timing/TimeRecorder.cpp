/*
 * Keeps the start time of each open record under its id and logs the elapsed seconds when
 * StopRecord closes it. Ids count up from 1, so two open records may share a name.
 */
#include "shell/game/timing/TimeRecorder.h"

namespace {

struct TimeLabel {
    std::string name;
    double startTime;
};

struct Records {
    std::map<int, TimeLabel> open;
    int lastId = 0;
};

constinit PerRun<Records> records;

} // namespace

int TimeRecorder::StartRecord(std::string name) {
    records->open[++records->lastId] = {std::move(name), Time::PreciseRealNow()};
    return records->lastId;
}

void TimeRecorder::StopRecord(int id) {
    const auto record = records->open.extract(id);
    if (!record) return;
    Log::Info("<DEBUG> TimeRecorder: {} takes {:.3f}s.", record.mapped().name,
              Time::PreciseRealNow() - record.mapped().startTime);
}
