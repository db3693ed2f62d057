/*
 * Entries from any thread are queued under a mutex, and the main thread passes them to the
 * listeners and counts the errors. Write prints at once, so standard error shows an entry before a
 * listener gets it. The queue and the print level last as long as the process, while the listeners
 * and the error count go with the run.
 */
#include "engine/base/Log.h"

#include "engine/base/PerRun.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

struct Entry {
    LogLevel level;
    std::string message;
};

struct Listeners {
    Event<LogLevel, const std::string&> onEntry;
    int errorCount = 0;
    bool isDelivering = false;
};

PerRun<Listeners> listeners;
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<LogLevel> printFrom = std::getenv("ODDMERE_VERBOSE") ? LogLevel::Info : LogLevel::Warning;
std::mutex waitingMutex;
std::vector<Entry> waiting;

} // namespace

void Log::Write(LogLevel level, std::string message) {
    constexpr const char* Labels[] = {"info", "warning", "error"};
    if (level >= printFrom) std::fprintf(stderr, "%s: %s\n", Labels[int(level)], message.c_str());
    {
        const std::lock_guard lock(waitingMutex);
        waiting.push_back({level, std::move(message)});
    }
    if (std::this_thread::get_id() == mainThread) Deliver();
}

void Log::Deliver() {
    // What a listener logs waits for the next delivery, so that a failing listener cannot recurse.
    if (listeners->isDelivering) return;
    std::vector<Entry> entries;
    {
        const std::lock_guard lock(waitingMutex);
        // Swapping keeps the lock short, and the listeners run without it, so one that logs can
        // take the mutex again in Write.
        entries.swap(waiting);
    }
    listeners->isDelivering = true;
    for (const Entry& entry : entries) {
        listeners->errorCount += entry.level == LogLevel::Error;
        listeners->onEntry.Raise(entry.level, entry.message);
    }
    listeners->isDelivering = false;
}

Event<LogLevel, const std::string&>& Log::OnEntry() {
    return listeners->onEntry;
}

int Log::ErrorCount() {
    // Errors still queued from other threads must be counted too. Inside a listener this delivers
    // nothing, and the count so far is returned.
    Deliver();
    return listeners->errorCount;
}

void Log::PrintFrom(LogLevel level) {
    printFrom = level;
}
