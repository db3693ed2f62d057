/*
 * Keeps the stored values in memory as one map and mirrors that map to a JSON file. Reads look
 * only at the map; whatever alters it goes through Change, which marks it as changed, and Save
 * writes the whole file only while that mark is set. The file is loaded once, when the Store is
 * built, and written on pause, on quit and on request.
 */
#include "engine/services/Preferences.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/data/Json.h"
#include "engine/device/Device.h"
#include "engine/services/Files.h"

namespace {

class Store {
public:
    // A store first built during the quit may hear no OnQuit of its own, so it starts as though it
    // had, and its destructor does the writing.
    Store() : file(Device::PersistentFolder() / "preferences.json"), hasQuit(Engine::IsQuitting()) {
        Load();
        Engine::Current().OnPauseChanged.Add(nullptr, [this](bool paused) {
            if (paused) Save();
        });
        Engine::Current().OnQuit.Add(nullptr, [this] {
            hasQuit = true;
            Save();
        });
    }

    /// For what was set by those who heard of the quit later.
    ~Store() {
        if (hasQuit && isChanged) (void)Write();
    }

    const Data& Values() const { return values; }

    Data& Change() {
        isChanged = true;
        return values;
    }

    bool Save() {
        if (!isChanged) return true;
        const FileResult result = Write();
        if (!result) Log::Error("The preferences were not saved: {}", result.error);
        isChanged = !result;
        return bool(result);
    }

private:
    FileResult Write() const { return Files::WriteAtomically(file, Json::Write(values, Json::Layout::Indented)); }

    void Load() {
        std::error_code error;
        const auto text = Files::Read(file, error);
        // A missing file is a normal first start. Any other unreadable or non-map content is moved
        // away below, so that the next save does not overwrite it.
        if (error == std::errc::no_such_file_or_directory) return;
        if (auto stored = Json::TryParse(text.value_or("")); stored && stored->IsMap()) {
            values = std::move(*stored);
            return;
        }
        const std::filesystem::path aside = FreeAsideName();
        Log::Warning("{} cannot be read; it is set aside as {} and the preferences start afresh.", file.string(),
                     aside.filename().string());
        std::filesystem::rename(file, aside, error);
    }

    /// A damaged file that was set aside before keeps its name: the second one goes beside it.
    std::filesystem::path FreeAsideName() const {
        std::filesystem::path aside = file.string() + ".damaged";
        // The first free name wins: ".damaged", then ".damaged-2", ".damaged-3" and so on.
        for (int copy = 2; Files::Exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);
        return aside;
    }

    std::filesystem::path file;
    Data values = Data::Map();
    bool isChanged = false;
    bool hasQuit;
};

constinit PerRun<Store> store;

void Set(std::string_view key, Data value) {
    // Setting a value that is already stored leaves the mark alone, so the next Save has nothing
    // to write.
    if (store->Values()[key] != value) store->Change().Set(key, std::move(value));
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return store->Values().Has(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Data& value = store->Values()[key];
    // Only the integer kind counts here; a number of another kind gives the fallback and is not
    // rounded.
    return value.GetKind() == Data::Kind::Integer ? value.IntOr(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Data& value = store->Values()[key];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    const Data& value = store->Values()[key];
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    if (Has(key)) store->Change().Remove(key);
}

void Preferences::DeleteAll() {
    // This counts as a change even when the map was empty already. The next save writes an empty
    // map; the file itself stays.
    store->Change() = Data::Map();
}

bool Preferences::Save() {
    return store->Save();
}
