// The locations' folders and their items' templates against the enumerations that saves are made of.

#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLibrary.h"

namespace {

/// Kinds that keep their number in saves but are no longer made.
constexpr std::string_view Retired = "NotUsed";

std::string At(std::string_view file, int line = 1) {
    return fmt::format("{}:{}", file, line);
}

void CheckLocation(const Assets::File& scene, std::string_view location) {
    const std::optional<int> id = LocationTypeHelper::FindLocationId(location);
    if (!id) {
        Log::Error("{}: '{}' is no location; a location's folder is named after its scene in Games.h",
                   At(scene.fullPath), location);
        return;
    }
    const EnumInfo* kinds = ItemTypeHelper::GetItemType(*id);
    if (!kinds) return;
    const auto items = Assets::Find(std::string(scene.Folder()) + "/items.yaml");
    const std::string prefix = std::string(location) + "/";

    for (const EnumInfo::Entry& kind : kinds->Entries())
        if (kind.name != Retired && !TemplateLibrary::Where(prefix + kind.name))
            Log::Error("{}: the kind '{}' of {} has no template", At(items ? items->fullPath : scene.fullPath),
                       kind.name, kinds->Name());

    // Kits are in lower case; what else is in items.yaml is a kind.
    if (!items) return;
    for (const std::string& name : TemplateLibrary::Names()) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view own = std::string_view(name).substr(prefix.size());
        const Origin where = *TemplateLibrary::Where(name);
        if (*where.file == items->fullPath && std::isupper(static_cast<unsigned char>(own[0])) && !kinds->Parse(own))
            Log::Error("{}: '{}' is no kind of {}; add it at the end of {}, or write a kit in lower case",
                       At(*where.file, where.line), own, location, kinds->Name());
    }
}

const AssetCheck kindsCheck("locations and kinds", [] {
    for (const Assets::File& scene : Assets::List("areas", "/scene.yaml")) {
        const std::string_view folder = scene.Folder();
        CheckLocation(scene, folder.substr(folder.rfind('/') + 1));
    }
});

} // namespace
