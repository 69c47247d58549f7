// Reading named files: only regular files of sane size are read, and a failure is an answer
// with a reason, never an exception (a folder in a file's place threw out of the frame).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "tests/support/TestKit.h"

namespace engine {
namespace {

using testkit::TempDir;

TEST(FileReading, OnlyRegularFilesOfSaneSizeAreRead) {
    TempDir dir;
    FileUtils& files = FileUtils::instance();
    const std::string good = dir.write("good.txt", "hello");
    std::filesystem::create_directory(dir.file("a folder"));
    ASSERT_EQ(::mkfifo(dir.file("a pipe").c_str(), 0600), 0);
    {
        // 1 byte past the cap, without writing it (a sparse file).
        const int fd = ::open(dir.file("huge").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_EQ(::ftruncate(fd, off_t(FileUtils::kMaxFileBytes) + 1), 0);
        ::close(fd);
    }
    struct Case {
        std::string path;
        const char* why;  ///< nullptr: read
    };
    const std::vector<Case> cases = {
        {good, nullptr},
        {dir.file("a folder"), "not a regular file"},
        {dir.file("a pipe"), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir.file("huge"), "larger than 64 MiB"},
        {dir.file("absent"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        std::optional<std::string> text;
        EXPECT_NO_THROW(text = files.readText(c.path, &why));
        if (!c.why) {
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, "hello");
        } else {
            EXPECT_FALSE(text.has_value());
            EXPECT_EQ(why, c.why);
        }
    }
}

TEST(FileReading, NamesInsideDataFilesStayInTheirFolders) {
    TempDir dir;
    FileUtils& files = FileUtils::instance();
    std::filesystem::create_directories(dir.file("pics"));
    dir.write("pics/dot.png", "x");
    std::filesystem::create_directory(dir.file("afolder"));
    std::filesystem::create_symlink("/etc/passwd", dir.file("link.png"));
    std::filesystem::create_symlink("pics/dot.png", dir.file("inside.png"));
    const std::string folder = dir.path() + "/";
    struct Case {
        const char* name;
        const char* why;  ///< nullptr: resolved
    };
    const Case cases[] = {
        {"pics/dot.png", nullptr},
        {"/etc/passwd", "an absolute path"},
        {"../../../../dev/zero", "a '.' or '..' part in the name"},
        {"pics/../pics/dot.png", "a '.' or '..' part in the name"},
        {"./pics/dot.png", "a '.' or '..' part in the name"},
        {".", "a '.' or '..' part in the name"},
        {"afolder", "not a regular file"},
        {"link.png", "a link reaching outside its folder"},
        {"inside.png", nullptr},  // a link to a file in the folder is fine
        {"", "empty name"},
        {"absent.png", "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto path = files.resolveNameInDataFile(c.name, folder, false, &why);
        if (!c.why) {
            ASSERT_TRUE(path.has_value());
            EXPECT_EQ(*path, folder + c.name);
        } else {
            EXPECT_FALSE(path.has_value());
            EXPECT_EQ(why, c.why);
        }
    }
}

}  // namespace
}  // namespace engine
