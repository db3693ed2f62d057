/*
 * Reads and replaces whole files through POSIX calls, and locks files between processes. A write
 * goes to a temporary file under a lock, is synced if it must last, and is then renamed over the
 * target. Failures travel through errno, so each must be read before another system call can
 * change it. Tests can fail single steps through one shared interceptor, which is consulted on the
 * way.
 */
#include "engine/services/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// File systems allow 255; the rest is room for the extensions that callers and the temporary file add.
constexpr size_t MaxNameBytes = 240;

WriteInterceptor::Check interceptor;

// Owns an open file and closes it at the end of its scope, which also lets go of a lock taken
// through it. A negative number means that nothing is open.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

FileResult CouldNot(std::string_view action, const fs::path& file, std::error_code error) {
    return {fmt::format("cannot {} {}: {}", action, file.string(), error.message())};
}

bool MayTake(WriteStep step, const fs::path& file) {
    if (!interceptor || interceptor(step, file)) return true;
    // Callers report a refused step through LastError, just as they do a real failure.
    errno = ENOSPC;
    return false;
}

bool WriteAll(const Descriptor& descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take fewer bytes than it was offered: if 4 of 10 go out, the next round
        // offers the other 6.
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// The temporary file has a fixed name, so that crashes leave no growing litter; the lock keeps two
/// apps of the family from writing into it at once.
Descriptor OpenLocked(const fs::path& temporary) {
    while (true) {
        // There is no O_TRUNC here, because the file may belong to a writer that still holds the
        // lock. WriteAtomically empties it once the lock is held.
        Descriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!descriptor.IsOpen()) return descriptor;
        while (::flock(descriptor.Number(), LOCK_EX) != 0 && errno == EINTR) {
        }

        // The writer we waited for has renamed or removed the file that we hold.
        struct stat held {};
        struct stat named {};
        if (::fstat(descriptor.Number(), &held) != 0) return Descriptor(-1);
        // After a rename our descriptor is the finished target, and writing to it would spoil the
        // saved file. Unless the name still leads to the same inode, the loop opens the file
        // afresh.
        if (::lstat(temporary.c_str(), &named) == 0 && named.st_ino == held.st_ino) return descriptor;
    }
}

// A rename changes the folder, so the new name is sure to outlast a power cut only when the folder
// is synced too.
bool SyncFolder(const fs::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: this file system has no way to sync a folder.
    return descriptor.IsOpen() && (::fsync(descriptor.Number()) == 0 || errno == EINVAL);
}

} // namespace

bool Files::Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code ignored;
    return Read(file, ignored);
}

namespace {

std::optional<std::string> ReadAll(int descriptor, std::error_code& error) {
    std::string bytes;
    // A save file runs to megabytes, which growing the text block by block would copy again and again.
    if (struct stat status{}; ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(size_t(status.st_size) + 1);
    std::array<char, 64 * 1024> block;
    // Zero means the end of the file. The size above is only a hint, so a file that has grown
    // since is still read to its end.
    while (const ssize_t count = ::read(descriptor, block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            error = LastError();
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& file, std::error_code& error) {
    error.clear();
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor.IsOpen()) {
        error = LastError();
        return std::nullopt;
    }
    return ReadAll(descriptor.Number(), error);
}

// O_NOFOLLOW refuses a link as the last part of the path, and O_NONBLOCK keeps the open from
// waiting for a writer when the path is a pipe.
std::optional<std::string> Files::ReadPrivate(const fs::path& file) {
    // The checks are made on the file that was opened, so that it cannot be swapped in between.
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status {};
    if (!descriptor.IsOpen() || ::fstat(descriptor.Number(), &status) != 0) return std::nullopt;
    const bool isOwnPlainFile = S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
    // Others may read the file but not write it: mode 0644 passes and 0664 does not.
    if (!isOwnPlainFile || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) return std::nullopt;
    std::error_code ignored;
    return ReadAll(descriptor.Number(), ignored);
}

FileResult Files::WriteAtomically(const fs::path& file, std::string_view bytes, Durability durability) {
    const bool isLasting = durability == Durability::OnDisk;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return CouldNot("write", file, error);

    // It lies beside the target because a rename cannot cross file systems. The target also takes
    // over its mode, 0600 for a new one, whatever the old file had.
    const fs::path temporary = file.string() + ".tmp";
    if (!MayTake(WriteStep::CreateTemporary, file)) return CouldNot("write", file, LastError());
    // The descriptor lives until the function returns, so the lock covers the rename or the
    // removal as well.
    const Descriptor descriptor = OpenLocked(temporary);
    if (!descriptor.IsOpen()) return CouldNot("write", file, LastError());

    const size_t half = bytes.size() / 2;
    // Emptying the file first drops what a crashed writer may have left in it. The bytes go out in
    // two halves so that an interceptor can break the write in the middle.
    const bool written = ::ftruncate(descriptor.Number(), 0) == 0 && WriteAll(descriptor, bytes.substr(0, half)) &&
                         MayTake(WriteStep::Write, file) && WriteAll(descriptor, bytes.substr(half));
    // The sync must come before the rename, or a power cut could leave the new name on a file
    // whose bytes never reached the disk.
    const bool synced =
        written && (!isLasting || (MayTake(WriteStep::Sync, file) && ::fsync(descriptor.Number()) == 0));
    const bool renamed = synced && MayTake(WriteStep::Rename, file) && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!renamed) {
        // Taken before the unlink, which may set errno itself.
        error = LastError();
        ::unlink(temporary.c_str());
        return CouldNot("write", file, error);
    }

    // The new bytes are already in place here. A failure means only that they may not outlast a
    // power cut, and nothing is rolled back.
    if (isLasting && (!MayTake(WriteStep::SyncFolder, file) || !SyncFolder(folder)))
        return CouldNot("sync", file, LastError());
    return {};
}

FileResult Files::Copy(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const auto bytes = Read(from, error);
    return bytes ? WriteAtomically(to, *bytes) : CouldNot("read", from, error);
}

FileResult Files::Remove(const fs::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
    return CouldNot("remove", file, LastError());
}

bool Files::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameBytes || name == "." || name == "..") return false;
    // The unsigned type lets UTF-8 bytes from 0x80 up pass; as negative chars they would count as
    // below a space.
    return std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; });
}

namespace {

int OpenLockFile(const fs::path& file) {
    // If the folder cannot be made, the open below fails and gives the reason.
    std::error_code ignored;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

} // namespace

FileLock::FileLock(const fs::path& file, std::chrono::milliseconds patience) {
    const int opened = OpenLockFile(file);
    if (opened < 0) {
        error = CouldNot("lock", file, LastError()).error;
        return;
    }
    // Short naps at first: a sibling's save takes some milliseconds.
    const auto until = std::chrono::steady_clock::now() + patience;
    auto nap = std::chrono::microseconds(200);
    // The lock is tried at least once, even with no patience. The naps double from 200
    // microseconds up to 10 milliseconds, so the wait can run over by about one nap.
    while (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = CouldNot("lock", file, LastError()).error;
            ::close(opened);
            return;
        }
        if (std::chrono::steady_clock::now() >= until) {
            error = fmt::format("{} is held by another process", file.string());
            ::close(opened);
            return;
        }
        std::this_thread::sleep_for(nap);
        nap = std::min(nap * 2, std::chrono::microseconds(10'000));
    }
    // Set only once the lock is won, so every failure above leaves IsHeld false.
    descriptor = opened;
}

FileLock::~FileLock() {
    if (descriptor >= 0) ::close(descriptor);
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), error(std::move(other.error)) {}

// Finds out by trying to take the lock, and lets go at once when that works. A lock held through a
// FileLock of this same process counts too, since flock belongs to the opening and not to the
// process. A missing file is not taken.
bool FileLock::IsTaken(const fs::path& file) {
    const Descriptor opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!opened.IsOpen()) return false;
    if (::flock(opened.Number(), LOCK_EX | LOCK_NB) == 0) return false;
    return errno == EWOULDBLOCK;
}

// Interceptors nest: each puts back the one before it, so they must end in the reverse order of
// their making.
WriteInterceptor::WriteInterceptor(Check check) : previous(std::exchange(interceptor, std::move(check))) {}

WriteInterceptor::~WriteInterceptor() {
    interceptor = std::move(previous);
}
