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
    void SetUp() override {
        // mkdtemp writes the name it chose over the X's, so the pattern must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/resolve-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* d : {"prog", "path1", "path2", "cwd"}) {
            fs::create_directory(root / d);
        }
        Executable("prog/velmo");
        Executable("path1/sveglia");
        // Both spellings lie in one directory, so that the result shows which is tried first.
        Executable("path1/Tool.EXE");
        Executable("path1/tool");
        // A file without the right to execute, ahead of an executable of the same name in path2:
        // the lookup has to pass over it.
        File("path1/notes", fs::perms::owner_read | fs::perms::owner_write);
        fs::create_directory(root / "path1/folder");
        // An exact match for "VELMO.EXE", which must still lose to prog/velmo.
        Executable("path2/VELMO.EXE");
        Executable("path2/notes");
        Executable("cwd/here");
    }
    void TearDown() override { fs::remove_all(root); }

    void File(const std::string& name, fs::perms perms) {
        // The unnamed stream closes at the end of this statement, so the text is written before
        // the permissions are set.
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

TEST_F(ResolveProgramTest, FindsBareNames) {
    // Lower case is tried only along with dropping the .EXE ending: "Sveglia.EXE" finds sveglia,
    // while "Sveglia" alone finds nothing.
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

TEST_F(ResolveProgramTest, NamesWithASlashAreNotSearched) {
    // A name with a slash is taken as a path and comes back as given if it can be executed; no
    // lower-case stem is tried for it.
    EXPECT_EQ(Resolve(In("path1/sveglia")), In("path1/sveglia"));
    EXPECT_EQ(Resolve(In("path1/notes")), std::nullopt);
    EXPECT_EQ(Resolve(In("path1/SVEGLIA.EXE")), std::nullopt);
    EXPECT_EQ(Resolve("path1/sveglia"), std::nullopt) << "not relative to anything searched";
}

TEST_F(ResolveProgramTest, EmptyPathEntriesDoNotSearchTheWorkingDirectory) {
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process, so it is put back before the check and
    // before TearDown removes the folder.
    fs::current_path(root / "cwd");
    // The list has empty entries at both ends, which a shell would read as the working directory,
    // the one place where "here" exists.
    const auto found = ResolveProgram("here", In("prog"), "::" + In("path1") + ":");
    fs::current_path(before);
    EXPECT_EQ(found, std::nullopt);
    // Listed by name, the same directory is searched, and an empty program directory does not keep
    // PATH from being used.
    EXPECT_EQ(ResolveProgram("here", "", In("path1") + ":" + In("cwd")), In("cwd/here"));
}

} // namespace
} // namespace plat
