/*
 * Copies the generated assets into a temporary folder of their own, then deletes the files a test
 * wants absent.
 */
#include "tests/support/ThinAssets.h"

#include <filesystem>
#include <list>

#include "tests/support/TestKit.h"

namespace fs = std::filesystem;

namespace gametest {

std::string thinnedAssets(const std::string& name, std::span<const char* const> missing) {
    static std::list<testkit::TempDir> folders;  // removed when the program ends
    folders.emplace_back("seamlark-thin-" + name);
    const std::string to = folders.back().path() + "/";
    // Only the top level is copied; subfolders are skipped.
    for (const auto& entry : fs::directory_iterator(assetsFolder()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), to + entry.path().filename().string());
    // A name with no copied file is passed over without error.
    for (const char* file : missing) fs::remove(to + file);
    return to;
}

}  // namespace gametest
