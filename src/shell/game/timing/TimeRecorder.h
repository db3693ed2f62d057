#pragma once

#include <string>

/// Named stopwatches on the real clock that log how long something took.
namespace TimeRecorder {

int StartRecord(std::string name);
/// An id without an open record is ignored.
void StopRecord(int id);

} // namespace TimeRecorder
