#pragma once

#include "engine/base/Event.h"
#include "engine/data/Data.h"
#include "engine/services/Url.h"

/// Values that can be changed without a new build; assets/config/remote-config.yaml says where they come from.
/// Reading is immediate: the local file's value, else the last one fetched (in this run or an earlier one),
/// else the fallback, which also stands in for a value of another type.
namespace RemoteConfig {

bool Has(std::string_view key);
bool GetBool(std::string_view key, bool fallback = false);
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});

/// Asks the configured address, with the attributes as its query. OnFetched follows in a later frame.
void Fetch(const Url::Parameters& attributes = {});
/// True when new values arrived.
Event<bool>& OnFetched();

/// Sets a value for this run as though the local file had it.
void Override(std::string_view key, Data value);

} // namespace RemoteConfig
