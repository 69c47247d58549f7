/*
 * Picks the folder a host reads its assets from, trying each source in turn and taking the first
 * non-empty answer.
 */
#include "hosts/common/AssetFolder.h"

#include <system_error>

#include "engine/base/Settings.h"

namespace hosts {

std::filesystem::path selfExecutable() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

std::string buildAssetFolder(const std::filesystem::path& executable) {
    if (executable.empty()) return {};
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    if (ec) dir = executable.parent_path();
    // Level 0 is the program's own folder, so at most seven folders are tried. For
    // build/hosts/desktop/seamlark the match comes at level 2, as build/assets.
    for (int level = 0; level <= kAssetSearchDepth && !dir.empty(); ++level) {
        const std::filesystem::path candidate = dir / "assets";
        if (std::filesystem::is_regular_file(candidate / kAssetManifest, ec)) return candidate.string() + "/";
        // The root is its own parent, so without this stop the remaining levels would test the
        // same folder again.
        if (dir == dir.root_path()) break;
        dir = dir.parent_path();
    }
    return {};
}

std::string chooseAssetFolder(const std::string& commandLine) {
    if (!commandLine.empty()) return commandLine;
    const engine::Settings& settings = engine::Settings::instance();
    if (std::string set = settings.get("asset_folder"); !set.empty()) return set;
    if (std::string built = buildAssetFolder(selfExecutable()); !built.empty()) return built;
    return settings.assetFolder();
}

}  // namespace hosts
