// Where a host program takes its assets from, so that a program of a build tree finds that
// build's generated assets wherever it is started from:
//   1. the command line's --assets;
//   2. the "asset_folder" setting, when the settings file or SEAMLARK_ASSET_FOLDER gives one;
//   3. the build's own: walking up from the program's folder (/proc/self/exe), the first
//      "assets" folder that holds the generator's "MANIFEST.txt" (build/hosts/desktop/seamlark
//      finds build/assets);
//   4. the settings' default ("assets/" under the working folder).
#pragma once
#include <filesystem>
#include <string>

namespace hosts {

/// The name of the generated folder's manifest, which tells it from the asset sources.
constexpr const char* kAssetManifest = "MANIFEST.txt";
/// How many folders above the program's own are searched.
constexpr int kAssetSearchDepth = 6;

/// The running program's file; empty when it cannot be told.
std::filesystem::path selfExecutable();
/// The generated asset folder found from `executable` (rule 3), ending in '/'; "" when none.
std::string buildAssetFolder(const std::filesystem::path& executable);
/// The folder by the rules above.
std::string chooseAssetFolder(const std::string& commandLine);

}  // namespace hosts
