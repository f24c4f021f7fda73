// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/program_lookup.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace plat {
namespace {

namespace fs = std::filesystem;

// A program's directory and two PATH directories, filled with small files.
class ResolveProgramTest : public ::testing::Test {
  protected:
    // Lays out the names so that each search rule has a rival to choose against: Tool.EXE beside
    // tool, a notes that can't be run before one that can, and a VELMO.EXE on PATH against the
    // velmo beside the program.
    void SetUp() override {
        // mkdtemp writes the name it chose over the X characters, so this must be an array of its
        // own and not a pointer to a literal.
        char pattern[] = "/tmp/resolve-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* d : {"prog", "path1", "path2", "cwd"}) {
            fs::create_directory(root / d);
        }
        Executable("prog/velmo");
        Executable("path1/sveglia");
        Executable("path1/Tool.EXE");
        Executable("path1/tool");
        File("path1/notes", fs::perms::owner_read | fs::perms::owner_write);
        fs::create_directory(root / "path1/folder");
        Executable("path2/VELMO.EXE");
        Executable("path2/notes");
        Executable("cwd/here");
    }
    void TearDown() override { fs::remove_all(root); }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before its mode changes. Setting the mode explicitly makes it independent of the umask.
    void File(const std::string& name, fs::perms perms) {
        std::ofstream(root / name) << "#!/bin/sh\n";
        fs::permissions(root / name, perms);
    }
    void Executable(const std::string& name) { File(name, fs::perms::owner_all); }
    std::string In(const std::string& name) const { return (root / name).string(); }
    std::optional<std::string> Resolve(const std::string& name) const {
        return ResolveProgram(name, In("prog"), In("path1") + ":" + In("path2"));
    }

    fs::path root;
};

// A name ending in .EXE, in whatever case, is tried as given and then as its stem in lower case.
// "Sveglia" has no such ending, so it is looked for only as spelled, and no file has that
// spelling.
TEST_F(ResolveProgramTest, FindsBareNames) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"velmo", In("prog/velmo")},
        // The program's own directory comes before PATH, whatever the spelling there.
        {"VELMO.EXE", In("prog/velmo")},
        {"Sveglia.EXE", In("path1/sveglia")},
        {"sveglia.exe", In("path1/sveglia")},
        {"SVEGLIA.Exe", In("path1/sveglia")},
        // The name as given comes before its lower-case stem.
        {"Tool.EXE", In("path1/Tool.EXE")},
        // Not executable, or not a file: the search goes on or finds nothing.
        {"notes", In("path2/notes")},
        {"folder", std::nullopt},
        {"Sveglia", std::nullopt},
        {"missing.EXE", std::nullopt},
        {".EXE", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, found] : cases) {
        EXPECT_EQ(Resolve(name), found) << name;
    }
}

// A name with a slash is taken as the path itself. It must still be executable, and no lower-case
// stem is tried, so SVEGLIA.EXE is not found although sveglia lies in the same directory.
TEST_F(ResolveProgramTest, NamesWithASlashAreNotSearched) {
    EXPECT_EQ(Resolve(In("path1/sveglia")), In("path1/sveglia"));
    EXPECT_EQ(Resolve(In("path1/notes")), std::nullopt);
    EXPECT_EQ(Resolve(In("path1/SVEGLIA.EXE")), std::nullopt);
    EXPECT_EQ(Resolve("path1/sveglia"), std::nullopt) << "not relative to anything searched";
}

TEST_F(ResolveProgramTest, EmptyPathEntriesDoNotSearchTheWorkingDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(root / "cwd");
    // The two colons in front and the one at the end make empty entries, which by Unix custom mean
    // the working directory. That directory holds an executable "here", so finding nothing shows
    // that they were skipped.
    const auto found = ResolveProgram("here", In("prog"), "::" + In("path1") + ":");
    // The working directory belongs to the whole process, so it is put back before anything is
    // checked.
    fs::current_path(before);
    EXPECT_EQ(found, std::nullopt);
    // The counterpart: named by its full path, the same directory is searched and the file is
    // found.
    EXPECT_EQ(ResolveProgram("here", "", In("path1") + ":" + In("cwd")), In("cwd/here"));
}

// One PATH directory and one program in it, with the modes and owner of each case, in a
// temporary directory of its own.
struct PathCase {
    const char* what;
    fs::perms directory;
    fs::perms file;
    bool ownedByAnother; // the file belongs to a user who is neither root nor us
    bool found;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // bytes of the struct.
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.what; }
};

class PathTrustTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTrustTest, OnlyDirectoriesAndFilesNobodyElseMayWriteAreSearched) {
    const PathCase& c = GetParam();
    // Only root may give a file away with chown, so for other users these cases are skipped, not
    // failed.
    if (c.ownedByAnother && geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    char pattern[] = "/tmp/path-trust-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    const fs::path dir = root / "bin";
    fs::create_directory(dir);
    const fs::path file = dir / "sveglia";
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(file, c.file);
    if (c.ownedByAnother) {
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    }
    fs::permissions(dir, c.directory);

    // The empty program directory leaves PATH as the only place to look, and the name reaches the
    // file through its lower-case stem.
    const auto found = ResolveProgram("Sveglia.EXE", "", dir.string());
    // Full rights for the owner come back before the directory is deleted. The check below needs
    // only the path's text, not the file.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(root);
    EXPECT_EQ(found, c.found ? std::optional(file.string()) : std::nullopt);
}

// The values of fs::perms are the POSIX mode bits, so an octal mode can be cast directly.
constexpr auto kRwxr_xr_x = static_cast<fs::perms>(0755);
// Write permission for the group or for others on the file rules it out, and so does the same on a
// directory without the sticky bit. With that bit, 01777, our own file is found but another user's
// is not, while in a 0755 directory another user's file is found too. The names become parts of
// test names, where GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, PathTrustTest,
    ::testing::Values(
        PathCase{"plain", kRwxr_xr_x, kRwxr_xr_x, false, true},
        PathCase{"anothersFileInAPlainDirectory", kRwxr_xr_x, kRwxr_xr_x, true, true},
        PathCase{"worldWritableDirectory", static_cast<fs::perms>(0777), kRwxr_xr_x, false, false},
        PathCase{"groupWritableDirectory", static_cast<fs::perms>(0775), kRwxr_xr_x, false, false},
        PathCase{"worldWritableFile", kRwxr_xr_x, static_cast<fs::perms>(0757), false, false},
        PathCase{"groupWritableFile", kRwxr_xr_x, static_cast<fs::perms>(0775), false, false},
        PathCase{"ourFileInAStickyDirectory", static_cast<fs::perms>(01777), kRwxr_xr_x, false,
                 true},
        PathCase{"anothersFileInAStickyDirectory", static_cast<fs::perms>(01777), kRwxr_xr_x, true,
                 false},
        PathCase{"writableFileInAStickyDirectory", static_cast<fs::perms>(01777),
                 static_cast<fs::perms>(0777), false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ResolveProgramTest, RelativePathEntriesAreNeverSearched) {
    const fs::path before = fs::current_path();
    fs::current_path(root / "cwd");
    // "." and "../cwd" do lead to the executable from here, as "../path1" does to sveglia, so it
    // is the relative entry that is refused.
    const std::pair<const char*, const char*> cases[] = {
        {".", "here"}, {"../cwd", "here"}, {"cwd", "here"}, {"../path1", "sveglia"}};
    for (const auto& [entry, name] : cases) {
        EXPECT_EQ(ResolveProgram(name, "", entry), std::nullopt) << entry;
    }
    fs::current_path(before);
}

TEST_F(ResolveProgramTest, AnUntrustedDirectoryIsPassedOverForTheNextOne) {
    Executable("cwd/sveglia");
    fs::permissions(root / "cwd", static_cast<fs::perms>(0777));
    // The first entry has a matching executable but mode 0777 without the sticky bit, so the copy
    // in the second one is returned.
    EXPECT_EQ(ResolveProgram("sveglia", "", In("cwd") + ":" + In("path1")), In("path1/sveglia"));
}

TEST_F(ResolveProgramTest, AnEmptyPathFindsOnlyWhatIsBesideTheProgram) {
    EXPECT_EQ(ResolveProgram("VELMO.EXE", In("prog"), ""), In("prog/velmo"));
    EXPECT_EQ(ResolveProgram("sveglia", In("prog"), ""), std::nullopt);
    EXPECT_EQ(ResolveProgram("sveglia", "", ""), std::nullopt);
}

TEST_F(ResolveProgramTest, TheProgramsOwnDirectoryNeedsNoPathTrust) {
    // Where the program itself was installed is where its companions are.
    fs::permissions(root / "prog", static_cast<fs::perms>(0775));
    // Mode 0775 would rule this directory out as a PATH entry; given as the program's own
    // directory, it is searched all the same.
    EXPECT_EQ(ResolveProgram("velmo", In("prog"), In("path2")), In("prog/velmo"));
}

} // namespace
} // namespace plat
