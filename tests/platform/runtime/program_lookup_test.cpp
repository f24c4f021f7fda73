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

// The system's own folders are root's: a program there, or found through the /bin link to
// /usr/bin, is taken at its real path.
TEST(SystemFolders, AreTrusted) {
    EXPECT_EQ(ResolveProgram("env", "", "/usr/bin"), "/usr/bin/env");
    EXPECT_EQ(ResolveProgram("env", "/bin", ""), "/usr/bin/env");
}

// What a case makes under a temporary folder of root's or ours (in /tmp, which is sticky),
// in order: folders, programs and symlinks.
struct Made {
    enum class Kind { Folder, Program, Link, RelativeLink } kind;
    const char* path; // under the temporary folder
    int mode;         // for a folder or a program
    bool anothers;    // owned by a user who is neither root nor us
    // For a link, a path under the temporary folder; for a relative link, its text.
    const char* target;
};

constexpr bool Anothers = true;

Made Folder(const char* path, int mode = 0755, bool anothers = false) {
    return {Made::Kind::Folder, path, mode, anothers, nullptr};
}
Made Program(const char* path, int mode = 0755, bool anothers = false) {
    return {Made::Kind::Program, path, mode, anothers, nullptr};
}
Made Link(const char* path, const char* target) {
    return {Made::Kind::Link, path, 0, false, target};
}
Made RelativeLink(const char* path, const char* text) {
    return {Made::Kind::RelativeLink, path, 0, false, text};
}

// The things a case makes, in order.
template <typename... Things> std::vector<Made> Tree(Things... made) {
    return {made...};
}

// A tree, where the running program stands and what PATH holds, and what is found.
struct TreeCase {
    const char* what;
    const char* own;   // the running program's folder; null: none
    const char* path;  // the one PATH entry; null: none
    const char* name;  // the name looked up
    const char* found; // the real path found; null: nothing
    std::vector<Made> tree;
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
        switch (m.kind) {
        case Made::Kind::Folder:
            ASSERT_TRUE(fs::create_directory(p)) << m.path;
            fs::permissions(p, static_cast<fs::perms>(m.mode));
            break;
        case Made::Kind::Program:
            std::ofstream(p) << "#!/bin/sh\n";
            fs::permissions(p, static_cast<fs::perms>(m.mode));
            break;
        case Made::Kind::Link:
            fs::create_symlink(root / m.target, p);
            break;
        case Made::Kind::RelativeLink:
            fs::create_symlink(m.target, p);
            break;
        }
        if (m.anothers) {
            ASSERT_EQ(lchown(p.c_str(), Another, Another), 0) << m.path;
        }
    }
    const auto found = ResolveProgram(c.name, c.own ? At(c.own) : "", c.path ? At(c.path) : "");
    EXPECT_EQ(found, c.found ? std::optional(At(c.found)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, TreeTrustTest,
    ::testing::Values(
        // The modes and owners of one PATH folder and the program in it.
        TreeCase{"pathFolderPlain", nullptr, "bin", "Sveglia.EXE", "bin/sveglia",
                 Tree(Folder("bin"), Program("bin/sveglia"))},
        // Its owner may rewrite it.
        TreeCase{"anothersFileInAPlainFolder", nullptr, "bin", "Sveglia.EXE", nullptr,
                 Tree(Folder("bin"), Program("bin/sveglia", 0755, Anothers))},
        TreeCase{"worldWritableFolder", nullptr, "bin", "Sveglia.EXE", nullptr,
                 Tree(Folder("bin", 0777), Program("bin/sveglia"))},
        TreeCase{"groupWritableFolder", nullptr, "bin", "Sveglia.EXE", nullptr,
                 Tree(Folder("bin", 0775), Program("bin/sveglia"))},
        TreeCase{"worldWritableFile", nullptr, "bin", "Sveglia.EXE", nullptr,
                 Tree(Folder("bin"), Program("bin/sveglia", 0757))},
        TreeCase{"groupWritableFile", nullptr, "bin", "Sveglia.EXE", nullptr,
                 Tree(Folder("bin"), Program("bin/sveglia", 0775))},
        TreeCase{"ourFileInAStickyFolder", nullptr, "bin", "Sveglia.EXE", "bin/sveglia",
                 Tree(Folder("bin", 01777), Program("bin/sveglia"))},
        TreeCase{"anothersFileInAStickyFolder", nullptr, "bin", "Sveglia.EXE", nullptr,
                 Tree(Folder("bin", 01777), Program("bin/sveglia", 0755, Anothers))},
        TreeCase{"writableFileInAStickyFolder", nullptr, "bin", "Sveglia.EXE", nullptr,
                 Tree(Folder("bin", 01777), Program("bin/sveglia", 0777))},
        // The program's own folder: where it stands, it is held to the same rule as PATH.
        TreeCase{"ownFolderPlain", "prog", nullptr, "VELMO.EXE", "prog/velmo",
                 Tree(Folder("prog"), Program("prog/velmo"))},
        TreeCase{"ownFolderOthersMayWrite", "prog", nullptr, "VELMO.EXE", nullptr,
                 Tree(Folder("prog", 0777), Program("prog/velmo"))},
        TreeCase{"ownFolderGroupMayWrite", "prog", nullptr, "velmo", nullptr,
                 Tree(Folder("prog", 0775), Program("prog/velmo"))},
        TreeCase{"ownFolderInAFolderOthersMayWrite", "x/prog", nullptr, "velmo", nullptr,
                 Tree(Folder("x", 0777), Folder("x/prog"), Program("x/prog/velmo"))},
        // The folders above a PATH entry: whoever may write one may swap what lies below.
        TreeCase{"pathFolderInAFolderOthersMayWrite", nullptr, "x/bin", "sveglia", nullptr,
                 Tree(Folder("x", 0777), Folder("x/bin"), Program("x/bin/sveglia"))},
        TreeCase{"pathFolderInAnothersFolder", nullptr, "x/bin", "sveglia", nullptr,
                 Tree(Folder("x", 0755, Anothers), Folder("x/bin"), Program("x/bin/sveglia"))},
        // A sticky folder keeps an entry of root's or ours, as /tmp keeps a folder of one's
        // own, but not one of another's.
        TreeCase{"ourFolderInAStickyFolder", nullptr, "x/bin", "sveglia", "x/bin/sveglia",
                 Tree(Folder("x", 01777), Folder("x/bin"), Program("x/bin/sveglia"))},
        TreeCase{
            "anothersFolderInAStickyFolder", nullptr, "x/bin", "sveglia", nullptr,
            Tree(Folder("x", 01777), Folder("x/bin", 0755, Anothers), Program("x/bin/sveglia"))},
        // Symlinks are followed, and every folder they lead through or lie in is checked.
        TreeCase{"linkIntoATrustedFolder", nullptr, "bin", "sveglia", "lib/sveglia",
                 Tree(Folder("bin"), Folder("lib"), Program("lib/sveglia"),
                      Link("bin/sveglia", "lib/sveglia"))},
        TreeCase{"relativeLinkIntoATrustedFolder", nullptr, "bin", "sveglia", "lib/sveglia",
                 Tree(Folder("bin"), Folder("lib"), Program("lib/sveglia"),
                      RelativeLink("bin/sveglia", "../lib/./sveglia"))},
        TreeCase{"relativeLinkIntoAFolderOthersMayWrite", nullptr, "bin", "sveglia", nullptr,
                 Tree(Folder("bin"), Folder("drop", 0777), Program("drop/sveglia"),
                      RelativeLink("bin/sveglia", "../drop/sveglia"))},
        TreeCase{"linkIntoAFolderOthersMayWrite", nullptr, "bin", "sveglia", nullptr,
                 Tree(Folder("bin"), Folder("drop", 0777), Program("drop/sveglia"),
                      Link("bin/sveglia", "drop/sveglia"))},
        TreeCase{"linkedPathFolderInAFolderOthersMayWrite", nullptr, "bin", "sveglia", nullptr,
                 Tree(Folder("drop", 0777), Folder("drop/bin"), Program("drop/bin/sveglia"),
                      Link("bin", "drop/bin"))},
        TreeCase{"linkToALinkLyingInAFolderOthersMayWrite", nullptr, "bin", "sveglia", nullptr,
                 Tree(Folder("bin"), Folder("lib"), Program("lib/sveglia"), Folder("hop", 0777),
                      Link("hop/sveglia", "lib/sveglia"), Link("bin/sveglia", "hop/sveglia"))}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace plat
