#pragma once

#include "common/helpers/ModuleLog.h"
#include "services/backend/cache/QZBaseCacherRegistry.h"

#include <filesystem>

inline constexpr ModuleLog QZBaseCacherLog{"cyan", "QZBaseCacher"};

/// Downloaded files on disk, dropped when they have not been used for two weeks. A caller's key is as a rule its
/// module's, and a file's name the last part of its address: percent escapes in it are decoded, once.
/// A key or a name that is empty or would lead out of its folder is refused.
class QZBaseCacher : public Component {
public:
    static constexpr std::string_view CacheFileExtension = ".qzc";
    static constexpr std::string_view CacherName = "QZBaseCacher";

    /// With the bytes, or none when the read failed.
    using ReadCallback = Callback<const std::optional<std::string>&>;

    static void Describe(Type<QZBaseCacher>& type);
    static Ref<QZBaseCacher> Instance() { return KeptSingleton<QZBaseCacher>(); }

    static std::filesystem::path GetCacheRootPath();
    // Empty for what is refused.
    static std::filesystem::path GetCachePath(const std::string& cacheKey);
    static std::filesystem::path GetCacheFilePath(const std::string& cacheKey, const std::string& fileName);

    bool IsCached(const std::string& cacheKey, const std::string& fileName) const;
    bool WriteToCache(const std::string& cacheKey, const std::string& fileName, std::string_view fileBytes);
    /// Answers in a later frame, and counts as a use. False, with no answer, when the file is not cached.
    bool ReadFromCache(const std::string& cacheKey, const std::string& fileName, const ReadCallback& onReadComplete);
    std::optional<std::string> ReadFromCacheNonAsync(const std::string& cacheKey, const std::string& fileName) const;
    bool RemoveFileFromCache(const std::string& cacheKey, const std::string& fileName);
    void ClearCache(const std::string& cacheKey);

    void OnCreated() override;
    void OnAppPaused(bool paused) override;
    /// A desktop's window can be closed without a pause before.
    void OnAppQuit() override { registry.SaveRegistry(); }

private:
    void RemoveOutdatedFiles();
    void ReconcileWith(const CacheContent& onDisk);

    QZBaseCacherRegistry registry;
};
