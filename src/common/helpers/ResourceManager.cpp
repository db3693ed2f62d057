/*
 * Looks templates up by path and remembers the ones it finds until they are cleared or the run
 * ends.
 */
#include "common/helpers/ResourceManager.h"

namespace {

// The transparent comparison lets find take a string_view without building a string.
PerRun<std::map<std::string, Template, std::less<>>> loadedObjects;

} // namespace

Template ResourceManager::GetObjectTemplate(std::string_view path) {
    const auto loaded = loadedObjects->find(path);
    return loaded == loadedObjects->end() ? LoadObject(path) : loaded->second;
}

Template ResourceManager::LoadObject(std::string_view path) {
    Template found = Template::Find(path);
    // A miss is not stored, so the next request searches and warns again.
    if (found)
        loadedObjects->emplace(path, found);
    else
        Log::Warning("{} could not be found. Loading failed. (ResourceManager)", path);
    return found;
}

void ResourceManager::ClearLoadedAssets() {
    loadedObjects->clear();
}
