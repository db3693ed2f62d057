#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The outcome of changing a file: true on success, otherwise `error` names the file and the reason.
struct [[nodiscard]] FileResult {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// How long the new bytes of an atomic write must last.
enum class Durability {
    /// Through a power cut: the bytes and their name are on the disk before the write returns.
    OnDisk,
    /// While the machine runs: every process sees all of the old bytes or all of the new, but after a power cut the
    /// file may have the old bytes or none. For a note that only running processes read, at a fraction of the cost.
    BetweenProcesses,
};

/// Whole-file reading and crash-safe writing. Nothing here throws or logs; any thread may call it.
class Files {
public:
    static bool Exists(const std::filesystem::path& file);

    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Tells a missing file (`std::errc::no_such_file_or_directory`) from one that cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error);
    /// Only a plain file of this process's user that nobody else may write; not through a link.
    static std::optional<std::string> ReadPrivate(const std::filesystem::path& file);

    /// Replaces the file so that a crash at any moment leaves all of the old bytes or all of the new.
    /// Makes the folder when it is missing.
    static FileResult WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                                      Durability durability = Durability::OnDisk);
    static FileResult Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    /// A file that is already gone counts as removed.
    static FileResult Remove(const std::filesystem::path& file);

    /// Whether a name from outside can be joined to a folder without leading out of it.
    static bool IsSafeName(std::string_view name);
};

/// A lock that the processes of the machine share by the name of a file. The system lets go of it when its holder
/// ends, however it ends, so a killed process never leaves it held.
class FileLock {
public:
    /// Waits for the lock as long as `patience`; `IsHeld` tells whether it came. Makes the folder when it is missing.
    FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsHeld() const { return descriptor >= 0; }
    /// Why it did not come, when it did not.
    const std::string& Error() const { return error; }
    /// Whether anyone holds it now.
    static bool IsTaken(const std::filesystem::path& file);

private:
    int descriptor = -1;
    std::string error;
};

/// The steps of `Files::WriteAtomically`, in order. The file has its new bytes once `Rename` is done. A write that
/// need not last through a power cut takes no `Sync` and no `SyncFolder`.
enum class WriteStep { CreateTemporary, Write, Sync, Rename, SyncFolder };

/// While it lives, is asked before each step of every atomic write, so that a test can break that step.
/// Answering false fails the step as a full disk would; ending the process stands for a power cut.
/// `Write` is asked when half of the bytes are out.
class WriteInterceptor {
public:
    using Check = std::function<bool(WriteStep step, const std::filesystem::path& file)>;

    explicit WriteInterceptor(Check check);
    ~WriteInterceptor();
    WriteInterceptor(const WriteInterceptor&) = delete;
    WriteInterceptor& operator=(const WriteInterceptor&) = delete;

private:
    Check previous;
};
