// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/program_lookup.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace plat {
namespace {

namespace fs = std::filesystem;

// A program's directory and two PATH directories, filled with small files.
class ResolveProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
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

TEST_F(ResolveProgramTest, NamesWithASlashAreNotSearched) {
    EXPECT_EQ(Resolve(In("path1/sveglia")), In("path1/sveglia"));
    EXPECT_EQ(Resolve(In("path1/notes")), std::nullopt);
    EXPECT_EQ(Resolve(In("path1/SVEGLIA.EXE")), std::nullopt);
    EXPECT_EQ(Resolve("path1/sveglia"), std::nullopt) << "not relative to anything searched";
}

TEST_F(ResolveProgramTest, EmptyPathEntriesDoNotSearchTheWorkingDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(root / "cwd");
    const auto found = ResolveProgram("here", In("prog"), "::" + In("path1") + ":");
    fs::current_path(before);
    EXPECT_EQ(found, std::nullopt);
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
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.what; }
};

class PathTrustTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTrustTest, OnlyDirectoriesAndFilesNobodyElseMayWriteAreSearched) {
    const PathCase& c = GetParam();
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

    const auto found = ResolveProgram("Sveglia.EXE", "", dir.string());
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(root);
    EXPECT_EQ(found, c.found ? std::optional(file.string()) : std::nullopt);
}

constexpr auto kRwxr_xr_x = static_cast<fs::perms>(0755);
INSTANTIATE_TEST_SUITE_P(
    Modes, PathTrustTest,
    ::testing::Values(
        PathCase{"plain", kRwxr_xr_x, kRwxr_xr_x, false, true},
        // Its owner may rewrite it.
        PathCase{"anothersFileInAPlainDirectory", kRwxr_xr_x, kRwxr_xr_x, true, false},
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
    EXPECT_EQ(ResolveProgram("sveglia", "", In("cwd") + ":" + In("path1")), In("path1/sveglia"));
}

TEST_F(ResolveProgramTest, AnEmptyPathFindsOnlyWhatIsBesideTheProgram) {
    EXPECT_EQ(ResolveProgram("VELMO.EXE", In("prog"), ""), In("prog/velmo"));
    EXPECT_EQ(ResolveProgram("sveglia", In("prog"), ""), std::nullopt);
    EXPECT_EQ(ResolveProgram("sveglia", "", ""), std::nullopt);
}

// The system's own folders are root's: a program there, or found through the /bin link to
// /usr/bin, is taken at its real path.
TEST(SystemFolders, AreTrusted) {
    EXPECT_EQ(ResolveProgram("env", "", "/usr/bin"), "/usr/bin/env");
    EXPECT_EQ(ResolveProgram("env", "/bin", ""), "/usr/bin/env");
}

// A tree of folders, programs and symlinks made under a temporary folder of root's or ours
// (in /tmp, which is sticky), where the program stands and what PATH holds.
struct Made {
    enum Kind { Folder, Program, Link, RelativeLink } kind;
    const char* path; // under the temporary folder
    int mode;         // for a folder or a program
    bool anothers;    // owned by a user who is neither root nor us
    // For a link, a path under the temporary folder; for a relative link, its text.
    const char* target = nullptr;
};

struct TreeCase {
    const char* what;
    std::vector<Made> tree; // made in this order
    const char* own;        // the running program's folder; null: none
    const char* path;       // the one PATH entry; null: none
    const char* name;
    const char* found; // the real path found; null: nothing
    friend void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.what; }
};

class TreeTrustTest : public ::testing::TestWithParam<TreeCase> {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/lookup-trust-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override {
        // Folders made unwritable to their owner are opened again to be removed.
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_directory() && !e.is_symlink())
                fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }
    std::string At(const char* relative) const { return (root / relative).string(); }
    fs::path root;
};

constexpr int Another = 65534; // nobody

TEST_P(TreeTrustTest, ACompanionIsFoundOnlyWhereNobodyElseCouldHavePutIt) {
    const TreeCase& c = GetParam();
    const bool needsAnother =
        std::any_of(c.tree.begin(), c.tree.end(), [](const Made& m) { return m.anothers; });
    if (needsAnother && geteuid() != 0) {
        GTEST_SKIP() << "this case gives a file to another user (chown), which needs root";
    }
    for (const Made& m : c.tree) {
        const fs::path p = root / m.path;
        if (m.kind == Made::Folder) {
            ASSERT_TRUE(fs::create_directory(p)) << m.path;
        } else if (m.kind == Made::Program) {
            std::ofstream(p) << "#!/bin/sh\n";
        } else {
            fs::create_symlink(m.kind == Made::Link ? root / m.target : fs::path(m.target), p);
        }
        if (m.kind == Made::Folder || m.kind == Made::Program) {
            fs::permissions(p, static_cast<fs::perms>(m.mode));
        }
        if (m.anothers) {
            ASSERT_EQ(lchown(p.c_str(), Another, Another), 0) << m.path;
        }
    }
    const auto found = ResolveProgram(c.name, c.own ? At(c.own) : "", c.path ? At(c.path) : "");
    EXPECT_EQ(found, c.found ? std::optional(At(c.found)) : std::nullopt);
}

using M = Made;
INSTANTIATE_TEST_SUITE_P(
    Trees, TreeTrustTest,
    ::testing::Values(
        // The program's own folder: where it stands, it is held to the same rule as PATH.
        TreeCase{"ownFolderPlain",
                 {{M::Folder, "prog", 0755, false}, {M::Program, "prog/velmo", 0755, false}},
                 "prog",
                 nullptr,
                 "VELMO.EXE",
                 "prog/velmo"},
        TreeCase{"ownFolderOthersMayWrite",
                 {{M::Folder, "prog", 0777, false}, {M::Program, "prog/velmo", 0755, false}},
                 "prog",
                 nullptr,
                 "VELMO.EXE",
                 nullptr},
        TreeCase{"ownFolderGroupMayWrite",
                 {{M::Folder, "prog", 0775, false}, {M::Program, "prog/velmo", 0755, false}},
                 "prog",
                 nullptr,
                 "velmo",
                 nullptr},
        TreeCase{"ownFolderInAFolderOthersMayWrite",
                 {{M::Folder, "x", 0777, false},
                  {M::Folder, "x/prog", 0755, false},
                  {M::Program, "x/prog/velmo", 0755, false}},
                 "x/prog",
                 nullptr,
                 "velmo",
                 nullptr},
        // The folders above a PATH entry: whoever may write one may swap what lies below.
        TreeCase{"pathFolderPlain",
                 {{M::Folder, "bin", 0755, false}, {M::Program, "bin/sveglia", 0755, false}},
                 nullptr,
                 "bin",
                 "Sveglia.EXE",
                 "bin/sveglia"},
        TreeCase{"pathFolderInAFolderOthersMayWrite",
                 {{M::Folder, "x", 0777, false},
                  {M::Folder, "x/bin", 0755, false},
                  {M::Program, "x/bin/sveglia", 0755, false}},
                 nullptr,
                 "x/bin",
                 "sveglia",
                 nullptr},
        TreeCase{"pathFolderInAnothersFolder",
                 {{M::Folder, "x", 0755, true},
                  {M::Folder, "x/bin", 0755, false},
                  {M::Program, "x/bin/sveglia", 0755, false}},
                 nullptr,
                 "x/bin",
                 "sveglia",
                 nullptr},
        // A sticky folder keeps an entry of root's or ours, as /tmp keeps a folder of one's
        // own, but not one of another's.
        TreeCase{"ourFolderInAStickyFolder",
                 {{M::Folder, "x", 01777, false},
                  {M::Folder, "x/bin", 0755, false},
                  {M::Program, "x/bin/sveglia", 0755, false}},
                 nullptr,
                 "x/bin",
                 "sveglia",
                 "x/bin/sveglia"},
        TreeCase{"anothersFolderInAStickyFolder",
                 {{M::Folder, "x", 01777, false},
                  {M::Folder, "x/bin", 0755, true},
                  {M::Program, "x/bin/sveglia", 0755, false}},
                 nullptr,
                 "x/bin",
                 "sveglia",
                 nullptr},
        // Symlinks are followed, and every folder they lead through or lie in is checked.
        TreeCase{"linkIntoATrustedFolder",
                 {{M::Folder, "bin", 0755, false},
                  {M::Folder, "lib", 0755, false},
                  {M::Program, "lib/sveglia", 0755, false},
                  {M::Link, "bin/sveglia", 0, false, "lib/sveglia"}},
                 nullptr,
                 "bin",
                 "sveglia",
                 "lib/sveglia"},
        TreeCase{"relativeLinkIntoATrustedFolder",
                 {{M::Folder, "bin", 0755, false},
                  {M::Folder, "lib", 0755, false},
                  {M::Program, "lib/sveglia", 0755, false},
                  {M::RelativeLink, "bin/sveglia", 0, false, "../lib/./sveglia"}},
                 nullptr,
                 "bin",
                 "sveglia",
                 "lib/sveglia"},
        TreeCase{"relativeLinkIntoAFolderOthersMayWrite",
                 {{M::Folder, "bin", 0755, false},
                  {M::Folder, "drop", 0777, false},
                  {M::Program, "drop/sveglia", 0755, false},
                  {M::RelativeLink, "bin/sveglia", 0, false, "../drop/sveglia"}},
                 nullptr,
                 "bin",
                 "sveglia",
                 nullptr},
        TreeCase{"linkIntoAFolderOthersMayWrite",
                 {{M::Folder, "bin", 0755, false},
                  {M::Folder, "drop", 0777, false},
                  {M::Program, "drop/sveglia", 0755, false},
                  {M::Link, "bin/sveglia", 0, false, "drop/sveglia"}},
                 nullptr,
                 "bin",
                 "sveglia",
                 nullptr},
        TreeCase{"linkedPathFolderInAFolderOthersMayWrite",
                 {{M::Folder, "drop", 0777, false},
                  {M::Folder, "drop/bin", 0755, false},
                  {M::Program, "drop/bin/sveglia", 0755, false},
                  {M::Link, "bin", 0, false, "drop/bin"}},
                 nullptr,
                 "bin",
                 "sveglia",
                 nullptr},
        TreeCase{"linkToALinkLyingInAFolderOthersMayWrite",
                 {{M::Folder, "bin", 0755, false},
                  {M::Folder, "lib", 0755, false},
                  {M::Program, "lib/sveglia", 0755, false},
                  {M::Folder, "hop", 0777, false},
                  {M::Link, "hop/sveglia", 0, false, "lib/sveglia"},
                  {M::Link, "bin/sveglia", 0, false, "hop/sveglia"}},
                 nullptr,
                 "bin",
                 "sveglia",
                 nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace plat
