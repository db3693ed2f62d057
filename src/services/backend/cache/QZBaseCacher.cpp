/*
 * Stores each file as a cache key's folder plus a decoded name with the .qzc extension, next to a
 * registry of last-use times. The public methods take names as they stand in an address and decode
 * them, while the helpers above them and the registry expect decoded names. At creation the
 * registry is loaded, aged entries go together with their files, and then registry and disk are
 * brought into agreement. From then on writes and asynchronous reads renew an entry, and the
 * registry is saved when the app pauses or quits.
 */
#include "services/backend/cache/QZBaseCacher.h"

#include "engine/device/Device.h"
#include "engine/services/Files.h"
#include "engine/services/Url.h"
#include "engine/services/WorkerPool.h"

namespace fs = std::filesystem;

namespace {

constexpr const ModuleLog& logger = QZBaseCacherLog;

std::string Naming(const std::string& cacheKey, const std::string& fileName) {
    return fmt::format("\n Cache key: {}\n File name: {}", cacheKey, fileName);
}

void LogContent(std::string_view message, const CacheContent& content) {
    if (!QZLogger::IsEnabled()) return;
    std::string text = fmt::format("{} ({})", message, content.size());
    for (const auto& [cacheKey, names] : content) {
        text += "\n>>> " + cacheKey;
        for (const std::string& name : names) text += "\n\t-> " + name;
    }
    logger.Info("{}", text);
}

/// For a name that is decoded already, as those in the registry and on the disk are.
fs::path PathOf(const std::string& cacheKey, const std::string& name) {
    // An empty path stands for a refused key or name, so callers test for it before they touch the
    // disk. Without this check a name with path parts in it could resolve to a file outside the
    // cache folder.
    if (!Files::IsSafeName(cacheKey) || !Files::IsSafeName(name)) return {};
    return QZBaseCacher::GetCachePath(cacheKey) / (name + std::string(QZBaseCacher::CacheFileExtension));
}

// Deletes from the disk and leaves the registry alone, so a caller that wants the entry gone as
// well removes it itself. A refused name and a failed deletion both give false.
bool RemoveFile(const std::string& cacheKey, const std::string& name) {
    logger.Info("Removing a cached file.{}", Naming(cacheKey, name));
    const fs::path path = PathOf(cacheKey, name);
    if (!path.empty() && Files::Remove(path)) return true;
    logger.Info("Unable to remove a cached file.{}", Naming(cacheKey, name));
    return false;
}

/// Also removes the folders that are left empty.
CacheContent ReadCacheContent() {
    logger.Info("Reading cache content");
    CacheContent content;
    std::error_code error;
    for (const fs::directory_entry& folder : fs::directory_iterator(QZBaseCacher::GetCacheRootPath(), error)) {
        if (!folder.is_directory(error)) continue;
        const std::string cacheKey = folder.path().filename();
        for (const fs::directory_entry& file : fs::directory_iterator(folder, error))
            if (file.is_regular_file(error) && file.path().extension() == QZBaseCacher::CacheFileExtension)
                content[cacheKey].insert(file.path().stem());
        // fs::remove does not delete a folder that still has something in it, so one that holds
        // just foreign files stays and is logged.
        if (!content.contains(cacheKey) && !fs::remove(folder, error))
            logger.Info("Unable to remove an empty directory from the cache content. Directory name: {}", cacheKey);
    }
    LogContent("Following cache content was found", content);
    return content;
}

// Set difference by key and name. With {k: a, b} and unwanted {k: b} the result is {k: a}. The
// content is taken by value, so the caller's map is left as it was.
CacheContent Without(CacheContent content, const CacheContent& unwanted) {
    for (const auto& [cacheKey, names] : unwanted)
        for (const std::string& name : names) content[cacheKey].erase(name);
    // The loop's operator[] adds an empty set for a key that is just in the unwanted map, and
    // erasing names can empty others. Both are dropped here, so a key in the result has at least
    // one name.
    std::erase_if(content, [](const auto& entry) { return entry.second.empty(); });
    return content;
}

} // namespace

void QZBaseCacher::Describe(Type<QZBaseCacher>& type) {
    type.Base<Component>();
}

fs::path QZBaseCacher::GetCacheRootPath() {
    return Device::PersistentFolder() / CacherName;
}

fs::path QZBaseCacher::GetCachePath(const std::string& cacheKey) {
    return Files::IsSafeName(cacheKey) ? GetCacheRootPath() / cacheKey : fs::path();
}

// Decodes the name itself, so pass it as it came: "a%20b.png" becomes "a b.png" and ends as "a
// b.png.qzc". An already decoded name would be decoded twice, which turns "%2520" into a space
// where "%20" was meant.
fs::path QZBaseCacher::GetCacheFilePath(const std::string& cacheKey, const std::string& fileName) {
    return PathOf(cacheKey, Url::Unescape(fileName));
}

// Aged files must go before the disk is read. Were the disk read first, they would be found
// without a registry entry and be registered anew as used just now. When no registry could be
// loaded, it is empty here, and the files on the disk are all entered with the present time.
void QZBaseCacher::OnCreated() {
    logger.Info("Initializing");
    if (registry.LoadRegistry()) {
        logger.Info("Cleaning up and sanity check");
        RemoveOutdatedFiles();
    } else {
        logger.Info("Rebuilding registry");
    }
    ReconcileWith(ReadCacheContent());
}

void QZBaseCacher::RemoveOutdatedFiles() {
    logger.Info("Removing outdated files");
    // The registry has dropped these entries by the time it returns them, so this result is what
    // tells which files to delete.
    const CacheContent outdated = registry.ClearOutdatedEntries();
    LogContent("Removed outdated entries", outdated);
    for (const auto& [cacheKey, names] : outdated)
        for (const std::string& name : names) RemoveFile(cacheKey, name);
}

void QZBaseCacher::ReconcileWith(const CacheContent& onDisk) {
    logger.Info("Removing dirty registry entries");
    // Both differences are taken before the registry changes. Dirty entries have no file, and
    // missing ones have a file but no entry. With a and b registered and b and c on the disk, a is
    // removed and c is added. The true last use of c is unknown, so its time starts now.
    const CacheContent dirty = Without(registry.Entries(), onDisk), missing = Without(onDisk, registry.Entries());
    LogContent("Registry dirty entries", dirty);
    for (const auto& [cacheKey, names] : dirty)
        for (const std::string& name : names) registry.RemoveEntry(cacheKey, name);
    LogContent("Registering missing entries", missing);
    for (const auto& [cacheKey, names] : missing)
        for (const std::string& name : names) registry.UpdateEntry(cacheKey, name);
}

void QZBaseCacher::OnAppPaused(bool paused) {
    if (!paused) return;
    logger.Info("Application pause, trying to save registry.");
    registry.SaveRegistry();
}

// Needs both the entry and the file, so a file deleted behind the registry's back counts as not
// cached. The registry is asked for the decoded name, while GetCacheFilePath gets the raw one and
// decodes it.
bool QZBaseCacher::IsCached(const std::string& cacheKey, const std::string& fileName) const {
    return registry.HasEntry(cacheKey, Url::Unescape(fileName)) && Files::Exists(GetCacheFilePath(cacheKey, fileName));
}

bool QZBaseCacher::WriteToCache(const std::string& cacheKey, const std::string& fileName, std::string_view fileBytes) {
    const std::string details = fmt::format("{}\n Bytes: {}", Naming(cacheKey, fileName), fileBytes.size());
    logger.Info("Writing to cache.{}", details);
    const fs::path path = GetCacheFilePath(cacheKey, fileName);
    if (Files::Exists(path)) logger.Info("Deleting previously cached file.{}", details);
    // The entry is renewed after the write has succeeded, so a failed write neither adds an entry
    // nor refreshes an old one.
    if (path.empty() || !Files::WriteAtomically(path, fileBytes)) {
        logger.Warning("Unable to write a file to cache.{}", details);
        return false;
    }
    registry.UpdateEntry(cacheKey, Url::Unescape(fileName));
    return true;
}

bool QZBaseCacher::ReadFromCache(const std::string& cacheKey, const std::string& fileName,
                                 const ReadCallback& onReadComplete) {
    logger.Info("Reading from cache.{}", Naming(cacheKey, fileName));
    // Must come before UpdateEntry, which would otherwise create an entry for a file that is not
    // there.
    if (!IsCached(cacheKey, fileName)) return false;
    registry.UpdateEntry(cacheKey, Url::Unescape(fileName));

    // Shared by the worker, which fills in bytes or error, and the report, which reads them
    // afterwards. The shared pointer keeps it alive once this method has returned, and the
    // callback is copied into the report for the same reason.
    struct Reading {
        std::string path;
        std::optional<std::string> bytes;
        std::error_code error;
    };
    const auto reading = std::make_shared<Reading>(GetCacheFilePath(cacheKey, fileName));
    const auto report = [reading, onReadComplete] {
        if (reading->bytes)
            logger.Info("Returning a cached file.\n Bytes: {}\n File path: {}", reading->bytes->size(), reading->path);
        else
            logger.Info("Error occurred while reading a cached file.\n File path: {}\n Error returned: {}",
                        reading->path, reading->error.message());
        onReadComplete(reading->bytes);
    };
    // The worker touches nothing but the shared Reading. The registry has no lock, so its update
    // is done above, before the work is handed over.
    WorkerPool::Run([reading] { reading->bytes = Files::Read(reading->path, reading->error); }, {this, report});
    return true;
}

// Blocks the caller while it reads and leaves the last-use time as it was, unlike ReadFromCache.
std::optional<std::string> QZBaseCacher::ReadFromCacheNonAsync(const std::string& cacheKey,
                                                               const std::string& fileName) const {
    logger.Info("Reading from cache.{}", Naming(cacheKey, fileName));
    return IsCached(cacheKey, fileName) ? Files::Read(GetCacheFilePath(cacheKey, fileName)) : std::nullopt;
}

bool QZBaseCacher::RemoveFileFromCache(const std::string& cacheKey, const std::string& fileName) {
    return RemoveFile(cacheKey, Url::Unescape(fileName));
}

void QZBaseCacher::ClearCache(const std::string& cacheKey) {
    // Entries gives a copy, so removing entries inside the loop does not disturb the iteration.
    // For an unknown key, operator[] adds an empty set to that copy and the loop does nothing.
    CacheContent registered = registry.Entries();
    for (const std::string& name : registered[cacheKey]) {
        RemoveFile(cacheKey, name);
        registry.RemoveEntry(cacheKey, name);
    }
}
