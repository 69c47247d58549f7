// Where files live: the asset folder (read-only package files) and the writable folder.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    /// A relative folder is taken from the working directory; the root is kept absolute.
    void setAssetRoot(const std::string& dir);
    const std::string& getAssetRoot() const { return assetRoot_; }
    /// The writable folder, always ending in '/'; created on demand.
    void setWritablePath(const std::string& dir);
    const std::string& getWritablePath() const { return writablePath_; }

    /// An absolute path stays as it is; any other name is looked up in the asset folder.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    /// The whole file, or nothing when it cannot be read.
    std::optional<std::vector<uint8_t>> readFile(const std::string& path) const;
    std::optional<std::string> readText(const std::string& path) const;

    /// Hears every package asset the loaders look up: its name in the asset folder, and whether
    /// it is a file there. Tests use it to check that the assets the game asks for exist.
    using AssetRequestObserver = std::function<void(const std::string& name, bool found)>;
    /// Null stops observing.
    void setAssetRequestObserver(AssetRequestObserver observer);
    /// Called by a loader (pictures, sounds, plists, particles, skeletons, fonts) once for each
    /// file it looks up. A name, or a path inside the asset folder, is a package asset and
    /// reaches the observer; any other path (the writable folder's) does not. Without an
    /// observer this does nothing.
    void noteAssetRequest(const std::string& fileOrPath) const;

private:
    std::string assetRoot_ = "assets/";
    std::string writablePath_ = "/tmp/seamlark/";
    AssetRequestObserver assetRequestObserver_;
};

/// Writes a file so that a reader only ever sees the old or the new whole file: a temporary
/// file beside it, flushed to disk, then renamed over it. Answers false (and logs) on failure,
/// leaving any old file untouched.
bool writeFileAtomically(const std::string& path, const void* data, size_t size);

}  // namespace engine
