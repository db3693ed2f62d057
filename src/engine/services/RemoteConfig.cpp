/*
 * Answers lookups from two maps: the local file's values and the last fetched ones. Fetch sends a
 * request whose answer goes to Receive, which replaces the fetched map, stores it as text in
 * Preferences for later runs and then raises OnFetched. A failed fetch leaves the earlier values
 * in use.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/data/Yaml.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/Preferences.h"

namespace {

constexpr std::string_view FetchedPreference = "RemoteConfig";
// 262144 bytes; a longer answer fails the transfer and so ends as an unusable one.
constexpr size_t MaxAnswerBytes = 256 * 1024;

std::string Address() {
    return Settings::Get("remoteConfig.address").TextOr();
}

Data ReadLocalFile() {
    const auto file =
        std::filesystem::path(Engine::Options().dataDirectory) / Settings::Get("remoteConfig.file").TextOr();
    Data values;
    if (!Files::Exists(file)) return values;
    Guard(nullptr, [&] {
        values = Yaml::Load(file.string());
        if (!values.IsMap() && !values.IsNull()) values.Reject("expected a map of keys and values");
    });
    return values;
}

Data ReadLastFetched() {
    // Without a configured address the stored answer is ignored, so values from an address since
    // removed do not linger.
    return Address().empty() ? Data() : Json::TryParse(Preferences::GetText(FetchedPreference)).value_or(Data());
}

struct Values {
    Data local = ReadLocalFile();
    Data fetched = ReadLastFetched();
    Event<bool> onFetched;

    // The choice is made for each key, so a local file with one key hides just that key of the
    // fetched map.
    const Data& operator[](std::string_view key) const { return local.Has(key) ? local[key] : fetched[key]; }
};

constinit PerRun<Values> values;

void Receive(const HttpResponse& response) {
    const auto answer = response.Succeeded() ? Json::TryParse(response.body) : std::nullopt;
    const bool isUsable = answer && answer->IsMap();
    if (isUsable) {
        // The map is replaced, not merged: after {"a":1,"b":2}, an answer of {"a":3} leaves "b" to
        // its fallback.
        values->fetched = *answer;
        Preferences::SetText(FetchedPreference, Json::Write(*answer));
    } else {
        Log::Info("No remote configuration: {}",
                  response.Succeeded() ? "the answer is no JSON object" : response.error);
    }
    // Raised after a failure too, with false, so that whoever waits for the fetch can go on.
    values->onFetched.Raise(isUsable);
}

} // namespace

bool RemoteConfig::Has(std::string_view key) {
    return !(*values)[key].IsNull();
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) {
    return (*values)[key].BoolOr(fallback);
}

int RemoteConfig::GetInt(std::string_view key, int fallback) {
    return (*values)[key].IntOr(fallback);
}

std::string RemoteConfig::GetText(std::string_view key, std::string_view fallback) {
    return (*values)[key].TextOr(fallback);
}

void RemoteConfig::Fetch(const Url::Parameters& attributes) {
    Url url = Url::Parse(Address());
    // Attributes join a query that the address already has: "app=1" with level 3 becomes
    // "app=1&level=3".
    if (url.IsWeb() && !attributes.empty()) url.query += (url.query.empty() ? "" : "&") + Url::BuildQuery(attributes);
    Http::Send({.url = url.ToString(), .maxResponseBytes = MaxAnswerBytes}, {nullptr, &Receive});
}

Event<bool>& RemoteConfig::OnFetched() {
    return values->onFetched;
}

void RemoteConfig::Override(std::string_view key, Data value) {
    // It goes into the local map, so a later fetch cannot displace it, and it is not written to
    // Preferences.
    values->local.Set(key, std::move(value));
}
