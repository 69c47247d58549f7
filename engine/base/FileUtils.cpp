#include "engine/base/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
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
    writablePath_ = withSlash(dir);
    std::error_code ec;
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

std::optional<std::vector<uint8_t>> FileUtils::readFile(const std::string& path) const {
    std::ifstream in(fullPathForFilename(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> FileUtils::readText(const std::string& path) const {
    auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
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

bool writeFileAtomically(const std::string& path, const void* data, size_t size) {
    std::string tmp = path + ".tmp." + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("write failed: %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const auto* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) { ok = false; break; }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    int err = errno;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) { ok = false; err = errno; }
    if (!ok) {
        ::unlink(tmp.c_str());
        logError("write failed: %s: %s", path.c_str(), std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace engine
