/*
 * Polls one transfer and replaces it when it is too slow: with 3 seconds and 8 retries, nine
 * attempts or about 27 seconds.
 */
#include "common/files/ExtendedWWW.h"

#include "engine/timing/Time.h"

ExtendedWWW::ExtendedWWW(std::string url) : request{.url = std::move(url)}, www(Http::Send(request)) {}

bool ExtendedWWW::isDone() {
    timeSpent += Time::Delta();
    // Asked before the time limit, so a late answer still counts.
    if (www.IsDone()) {
        error = www.Response().error;
        return true;
    }
    if (timeSpent <= timeOut) return false;

    www.Abort();
    if (retries >= maxRetries) {
        error = "Timed out";
        return true;
    }
    timeSpent = 0;
    ++retries;
    www = Http::Send(request);
    return false;
}
