/*
 * Serves settings from one tree, which starts as the packaged config files and takes overlays on
 * top. An overlay is checked against the packaged tree before it is merged, so the packaged files
 * define which names and kinds exist.
 */
#include "engine/data/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/data/Yaml.h"

namespace {

const Data& Packaged() {
    // Loaded on the first call and kept from then on.
    static const Data packaged = [] {
        Data merged = Data::Map();
        for (const Assets::File& file : Assets::List("config", ".yaml"))
            if (file.Folder() == "config") merged.Overlay(Yaml::Load(file.fullPath));
        // These come after the YAML files, so a JSON file sets its name last.
        for (const Assets::File& file : Assets::List("config", ".json"))
            if (file.Folder() == "config") merged.Set(file.Stem(), Yaml::Load(file.fullPath));
        return merged;
    }();
    return packaged;
}

struct Current {
    Data data = Packaged();
};
PerRun<Current> current;

void Check(const Data& packaged, const Data& given) {
    // A packaged null takes any value, whole and fractional numbers may stand for each other, and
    // a packaged text takes whatever yields a text that isn't empty.
    const bool fits = packaged.IsNull() || packaged.GetKind() == given.GetKind() ||
                      (packaged.IsNumber() && given.IsNumber()) || (packaged.IsText() && !given.TextOr().empty());
    if (!fits)
        given.Reject(given.Key().empty() ? "expected a map of settings"
                                         : fmt::format("'{}' has the wrong kind of value", given.Key()));
    // An empty packaged map takes any keys.
    if (!packaged.IsMap() || packaged.Size() == 0) return;
    for (const Data& member : given) {
        if (!packaged.Has(member.Key())) member.Reject(fmt::format("unknown setting '{}'", member.Key()));
        Check(packaged[member.Key()], member);
    }
}

} // namespace

const Data& Settings::Get(std::string_view path) {
    // "a.b" finds "a" at the top, then "b" inside it. The result refers into the current tree and
    // is not a copy.
    const Data* data = &current->data;
    for (const std::string& name : Split(path, '.')) {
        data = data->Find(name);
        if (!data) Fail("unknown setting '{}'", path);
    }
    return *data;
}

void Settings::Overlay(const Data& settings) {
    if (settings.IsNull()) return;
    // Must come before the merge: a rejected overlay throws here and leaves the current settings
    // as they were.
    Check(Packaged(), settings);
    current->data.Overlay(settings);
}
