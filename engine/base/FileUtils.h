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
    /// The writable folder, always absolute and ending in '/' (a relative folder is taken from
    /// the working directory once, here, so that no caller puts it in front a second time);
    /// created on demand.
    void setWritablePath(const std::string& dir);
    const std::string& getWritablePath() const { return writablePath_; }

    /// An absolute path stays as it is; any other name is looked up in the asset folder.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;

    /// The largest file any loader reads (pictures, data files, fonts, the store). Far above the
    /// largest asset the game ships (a few MiB); anything larger is refused unread.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;
    /// The whole file, or nothing when it cannot be read: missing, unreadable, not a regular
    /// file (a folder, a device, a pipe) or larger than kMaxFileBytes. Never throws; `why`, when
    /// given, takes the reason ("not a regular file", "larger than ...", or the system's text).
    std::optional<std::vector<uint8_t>> readFile(const std::string& path, std::string* why = nullptr) const;
    std::optional<std::string> readText(const std::string& path, std::string* why = nullptr) const;
    /// Whether readFile would read the file (a regular file of at most kMaxFileBytes), for
    /// libraries that open files themselves (sound); `why` takes the reason when not.
    bool isReadableFile(const std::string& path, std::string* why = nullptr) const;

    /// Resolves a file name written inside a data file (an atlas's page, a particle file's
    /// picture). Such a name must be relative and hold no "." or ".." part; it is looked up in
    /// `folder` (the data file's own folder, ending in '/'), then, when `alsoAssetRoot`, in the
    /// asset folder. Answers the path of a regular file of at most kMaxFileBytes that really lies
    /// in that folder (a link pointing elsewhere is refused); otherwise nothing, with the reason
    /// in `why`. So a data file can never reach outside those folders.
    std::optional<std::string> resolveNameInDataFile(const std::string& name, const std::string& folder,
                                                     bool alsoAssetRoot, std::string* why = nullptr) const;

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
/// file beside it (a name of its own per process and write, so two writers never share one),
/// flushed to disk, then renamed over it. Answers false on failure, leaving any old file
/// untouched and no temporary behind; the failure is logged ("write failed: <path>: <reason>"),
/// or, when `why` is given, handed to the caller instead.
bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string* why = nullptr);

/// Writes a new file as writeFileAtomically does, under the first of the names candidate(1),
/// candidate(2), ... (absolute paths in one folder) that names no file: the temporary is renamed
/// without replacing (RENAME_NOREPLACE, or a hard link where the file system lacks it), so a file
/// that exists, or that another process makes meanwhile, is never overwritten. An empty
/// candidate ends the search. Answers the path taken, or empty with the reason in `why` ("every
/// name is taken" when the candidates ran out), leaving no temporary behind.
std::string writeNewFileAtomically(const std::function<std::string(int n)>& candidate, const void* data, size_t size,
                                   std::string* why);

/// Removes the temporaries writeFileAtomically left behind in `folder` (a write cut by a kill)
/// for every file whose name ends in `suffix` (".png"): "<name><suffix>.tmp.<...>". Only for a
/// folder this process alone writes (the store's folder lock held). Answers how many went.
size_t removeAtomicWriteTemporaries(const std::string& folder, const std::string& suffix);

/// Whether `name` is a temporary of writeFileAtomically for the file called `fileName`.
bool isAtomicWriteTemporary(const std::string& name, const std::string& fileName);

}  // namespace engine
