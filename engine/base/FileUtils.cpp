#include "engine/base/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::string withSlash(std::string dir) {
    if (dir.empty()) dir = "./";
    if (dir.back() != '/') dir += '/';
    return dir;
}
}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils f;
    return f;
}

// Kept absolute: the loaders resolve a name once and hand the path on to readFile, which must
// take it as it is (a relative root would be put in front a second time).
void FileUtils::setAssetRoot(const std::string& dir) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dir.empty() ? "." : dir, ec);
    assetRoot_ = withSlash(ec ? dir : absolute.lexically_normal().string());
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dir.empty() ? "." : dir, ec);
    writablePath_ = withSlash(ec ? dir : absolute.lexically_normal().string());
    std::filesystem::create_directories(writablePath_, ec);
    if (ec) logError("FileUtils: cannot create writable folder %s: %s", writablePath_.c_str(), ec.message().c_str());
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!name.empty() && name.front() == '/') return name;
    return assetRoot_ + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    struct stat st {};
    return ::stat(fullPathForFilename(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> FileUtils::readFile(const std::string& path, std::string* why) const {
    auto fail = [why](std::string reason) -> std::optional<std::vector<uint8_t>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // O_NONBLOCK: opening a pipe named where a file should be must not wait for a writer.
    const int fd = ::open(fullPathForFilename(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file");
    }
    if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        return fail("larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t done = 0;
    // Reads what is there, up to the cap: a file that grows while it is read is cut at the cap.
    while (true) {
        if (done == bytes.size()) {
            if (bytes.size() >= kMaxFileBytes) break;
            bytes.resize(std::min(kMaxFileBytes, bytes.size() + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return fail(std::strerror(err));
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

std::optional<std::string> FileUtils::readText(const std::string& path, std::string* why) const {
    auto bytes = readFile(path, why);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool FileUtils::isReadableFile(const std::string& path, std::string* why) const {
    struct stat st {};
    const char* reason = nullptr;
    if (::stat(fullPathForFilename(path).c_str(), &st) != 0)
        reason = "no such file";
    else if (!S_ISREG(st.st_mode))
        reason = "not a regular file";
    else if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes)
        reason = "too large";
    if (reason && why) *why = reason;
    return reason == nullptr;
}

std::optional<std::string> FileUtils::resolveNameInDataFile(const std::string& name, const std::string& folder,
                                                            bool alsoAssetRoot, std::string* why) const {
    auto fail = [why](const char* reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (name.empty()) return fail("empty name");
    if (name.front() == '/') return fail("an absolute path");
    if (name.find('\0') != std::string::npos) return fail("a NUL byte in the name");
    for (const auto& part : std::filesystem::path(name))
        if (part == "." || part == "..") return fail("a '.' or '..' part in the name");
    std::vector<std::string> folders;
    if (!folder.empty()) folders.push_back(withSlash(folder));
    if (alsoAssetRoot) folders.push_back(assetRoot_);
    const char* reason = "no such file";
    for (const std::string& base : folders) {
        const std::string path = base + name;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) continue;
        // A link inside the folder may still point elsewhere: the file itself must be inside.
        std::error_code ec;
        const std::string real = std::filesystem::canonical(path, ec).string();
        const std::string realBase = withSlash(std::filesystem::canonical(base, ec).string());
        if (ec || !real.starts_with(realBase)) {
            reason = "a link reaching outside its folder";
        } else if (!S_ISREG(st.st_mode)) {
            reason = "not a regular file";
        } else if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes) {
            reason = "too large";
        } else {
            return path;
        }
    }
    return fail(reason);
}

void FileUtils::setAssetRequestObserver(AssetRequestObserver observer) {
    assetRequestObserver_ = std::move(observer);
}

void FileUtils::noteAssetRequest(const std::string& fileOrPath) const {
    if (!assetRequestObserver_ || fileOrPath.empty()) return;
    std::string name = fileOrPath;
    if (name.front() == '/') {
        // An absolute path is a package asset only when it lies in the asset folder (an atlas
        // page or a particle picture found beside its file).
        if (!name.starts_with(assetRoot_) || name.size() == assetRoot_.size()) return;
        name.erase(0, assetRoot_.size());
    }
    assetRequestObserver_(name, isFileExist(name));
}

namespace {
constexpr const char* kTemporaryMark = ".tmp.";
std::atomic<uint64_t> g_temporaryCounter{0};
}  // namespace

bool isAtomicWriteTemporary(const std::string& name, const std::string& fileName) {
    return name.size() > fileName.size() + std::strlen(kTemporaryMark) && name.starts_with(fileName + kTemporaryMark);
}

namespace {

// Writes `data` into a new temporary beside `path` ("<file>.tmp.<pid>.<n>": unique per process
// and write, so two writers, two instances on one folder or two threads, never truncate or
// rename each other's temporary) and flushes it to disk. Answers its name, or empty with the
// error in `err` (no temporary left behind).
std::string writeTemporary(const std::string& path, const void* data, size_t size, int& err) {
    const std::string tmp = path + kTemporaryMark + std::to_string(::getpid()) + "." +
                            std::to_string(g_temporaryCounter.fetch_add(1, std::memory_order_relaxed));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        err = errno;
        return {};
    }
    const auto* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            err = n < 0 ? errno : ENOSPC;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return {};
    }
    return tmp;
}

// Renames `from` to `to` unless `to` exists (then EEXIST); where the file system cannot rename
// so, a hard link and an unlink do the same.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

size_t removeAtomicWriteTemporaries(const std::string& folder, const std::string& suffix) {
    const std::string mark = suffix + kTemporaryMark;
    size_t removed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t at = name.find(mark);
        // "<name><suffix>.tmp.<pid>.<n>": a name before the suffix and something after the mark.
        if (at == std::string::npos || at == 0 || at + mark.size() >= name.size()) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored) && std::filesystem::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string* why) {
    auto fail = [&](int err) {
        std::string reason = std::strerror(err);
        if (why)
            *why = reason;
        else
            logError("write failed: %s: %s", path.c_str(), reason.c_str());
        return false;
    };
    int err = 0;
    const std::string tmp = writeTemporary(path, data, size, err);
    if (tmp.empty()) return fail(err);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return fail(err);
    }
    return true;
}

std::string writeNewFileAtomically(const std::function<std::string(int n)>& candidate, const void* data, size_t size,
                                   std::string* why) {
    const std::string first = candidate(1);
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return std::string();
    };
    if (first.empty()) return fail("every name is taken");
    int err = 0;
    const std::string tmp = writeTemporary(first, data, size, err);
    if (tmp.empty()) return fail(std::strerror(err));
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? first : candidate(n);
        if (name.empty()) {
            ::unlink(tmp.c_str());
            return fail("every name is taken");
        }
        err = renameWithoutReplacing(tmp, name);
        if (err == 0) return name;
        if (err != EEXIST) {
            ::unlink(tmp.c_str());
            return fail(std::strerror(err));
        }
    }
}

}  // namespace engine
