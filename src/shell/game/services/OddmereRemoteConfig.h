#pragma once

#include <string>

/// The game's remotely tuned switches. Making it starts the run's one fetch; each answer is read when it is asked.
class OddmereRemoteConfig {
public:
    static OddmereRemoteConfig& Instance();

    OddmereRemoteConfig();

    /// Whether the hub's portals of missing apps lead to their store pages.
    bool IsLinkToStoreEnabled() const;
    bool ShouldShowLinkToVastholmPopOut() const;
    int GetExpectedPopOutShowTimes() const;
    bool ShouldFirstSessionShowPopOut() const;

    // Which set of values this device was given.
    std::string Env() const;
    std::string Rule() const;
    std::string Variant() const;
    std::string AssignmentID() const;
};
