// SPDX-License-Identifier: GPL-3.0-or-later
// The suite installed into a temporary prefix: the tree the desktop looks in, files its own
// validators accept, and programs that find one another there.
#include "tests/support/xsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Installs the build tree once per process into a temporary folder, then checks what landed there.
// The parameterised tests run once for each row of the table below and work out their paths from
// the row's name and the id built from it. External validators judge the manual page, the menu
// entry and the metadata, while the tests themselves look for the texts and pictures that must
// agree with each other. Two tests outside the table's suite compare the folder of programs with
// the table and start an installed program on an X display.
struct Program {
    const char* name;
    bool inMenu; // sveglia is started by the alarm clocks, not from the menu
};

// Both the parameterised suite and the expected contents of bin come from this table, so a program
// added to the installation without a row here fails PutsOnlyTheFivePrograms.
const Program Programs[] = {
    {"velmo", true}, {"pandeo", true}, {"lumaria", true}, {"dravino", true}, {"sveglia", false},
};

// The one id that names the menu entry, the metadata file and the icons, and that must also stand
// inside the first two: for velmo, the prefix followed by ".velmo".
QString Id(const Program& p) {
    return QStringLiteral(SUITE_ID_PREFIX ".") + QLatin1String(p.name);
}

struct Ran {
    bool ok;
    QString out;
};

// Runs a command to its end; ok when it exited by itself with status 0.
Ran RunToEnd(const QString& program, const QStringList& args) {
    QProcess p;
    // Standard error joins the output, so that callers searching it or requiring it to be empty
    // see warnings too.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // False when the command could not start or ran past a minute. It is tested before the exit
    // code, which is 0 for a process that never ran.
    const bool finished = p.waitForFinished(60000);
    return {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromUtf8(p.readAll())};
}

// An unreadable file gives an empty string, so a test that looks for a text in it fails there.
QString Text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One installation for all the tests of a process.
class Installed {
  public:
    // The first call installs; later calls return the same object. It is destroyed when the
    // process exits, and the temporary folder goes with it.
    static Installed& Get() {
        static Installed i;
        return i;
    }
    bool Ok() const { return ok_; }
    QString Path(const QString& relative) const { return prefix_.path() + "/" + relative; }
    QString Log() const { return log_; }

  private:
    // prefix_ is declared before the other members, so the folder exists by the time the body
    // passes its path to cmake. Nothing is built here: cmake only copies what BUILD_DIR already
    // holds.
    Installed() {
        const Ran r = RunToEnd(QStringLiteral("cmake"),
                               {QStringLiteral("--install"), QStringLiteral(BUILD_DIR),
                                QStringLiteral("--prefix"), prefix_.path()});
        ok_ = prefix_.isValid() && r.ok;
        log_ = r.out;
    }
    QTemporaryDir prefix_;
    bool ok_ = false;
    QString log_;
};

class InstalledProgram : public ::testing::TestWithParam<Program> {
  protected:
    // A fatal failure in SetUp skips the test's body, so no test examines a half-made tree, and
    // the message carries cmake's own output.
    void SetUp() override { ASSERT_TRUE(in.Ok()) << in.Log().toStdString(); }
    QString Entry() const { return in.Path("share/applications/" + Id(GetParam()) + ".desktop"); }
    QString Metainfo() const {
        return in.Path("share/metainfo/" + Id(GetParam()) + ".metainfo.xml");
    }
    // Set as each test's object is made, before SetUp, so the first test of the process is the one
    // that waits for the installation.
    Installed& in = Installed::Get();
};

TEST_P(InstalledProgram, StandsInBinWithItsManualPage) {
    const QFileInfo program(in.Path(QStringLiteral("bin/") + GetParam().name));
    EXPECT_TRUE(program.isFile() && program.isExecutable()) << program.filePath().toStdString();
    const QString page = in.Path(QStringLiteral("share/man/man1/") + GetParam().name + ".1");
    ASSERT_TRUE(QFileInfo::exists(page));
    // man reports what groff finds wrong in the page on its error output.
    const Ran man =
        RunToEnd(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), page});
    EXPECT_TRUE(man.ok);
    EXPECT_FALSE(man.out.contains(QStringLiteral("warning"))) << man.out.toStdString();
    // The heading proves that man really rendered the page; output without a warning could also be
    // no output at all.
    EXPECT_TRUE(man.out.contains(QStringLiteral("NAME")));
}

TEST_P(InstalledProgram, HasAMenuEntryTheDesktopAccepts) {
    ASSERT_TRUE(QFileInfo::exists(Entry()));
    // The validator may print a warning and still exit with 0, so its output must be empty as
    // well.
    const Ran valid = RunToEnd(QStringLiteral("desktop-file-validate"), {Entry()});
    EXPECT_TRUE(valid.ok && valid.out.isEmpty()) << valid.out.toStdString();
    const QString entry = Text(Entry());
    const QString id = Id(GetParam());
    // The newlines on both sides make each a whole line: "Exec=velmo" is not satisfied by
    // "TryExec=velmo" or by "Exec=velmo %U".
    for (const QString& line :
         {"Exec=" + QString(GetParam().name), "Icon=" + id, "StartupWMClass=" + id})
        EXPECT_TRUE(entry.contains("\n" + line + "\n")) << line.toStdString();
    for (const char* key :
         {"\nName=", "\nGenericName=", "\nComment=", "\nKeywords=", "\nCategories="})
        EXPECT_TRUE(entry.contains(QLatin1String(key))) << key;
    // Holds both ways: sveglia's entry must have the line, and the entries of the programs in the
    // menu must not.
    EXPECT_EQ(entry.contains(QStringLiteral("\nNoDisplay=true\n")), !GetParam().inMenu);
}

// Menus in any language show the untranslated keys, so those are English; an Italian
// desktop finds the programs' own language beside them.
TEST_P(InstalledProgram, DescribesItselfInItalianBesideTheDefault) {
    QMap<QString, QString> keys;
    for (const QString& line : Text(Entry()).split(QLatin1Char('\n'))) {
        // The first equals sign divides key from value, so a value may hold more of them. Group
        // headers and blank lines have none, give -1 and are passed over. "Comment[it]=..." is
        // kept under the key "Comment[it]".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    for (const QString key : {"GenericName", "Comment", "Keywords"}) {
        const QString italian = key + "[it]";
        ASSERT_TRUE(keys.contains(key) && keys.contains(italian)) << italian.toStdString();
        EXPECT_NE(keys[key], keys[italian]) << key.toStdString();
    }

    // Every untranslated text of the metadata, and in the same order its Italian version.
    QMap<QString, QStringList> untranslated, italian;
    QXmlStreamReader xml(Text(Metainfo()));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString tag = xml.name().toString();
        if (!QStringList{"summary", "p", "caption"}.contains(tag))
            continue;
        // Read before the element's text, because readElementText moves the reader on to the end
        // tag, where the attributes are gone.
        const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        // A child element inside the text counts as an error by default, so markup within a
        // paragraph ends the loop and fails the check below.
        const QString text = xml.readElementText();
        if (lang.isEmpty())
            untranslated[tag] << text;
        else if (lang == QStringLiteral("it"))
            italian[tag] << text;
    }
    // atEnd is also true after an error, so without this a broken file would pass for a short one.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const QString tag : {"summary", "p", "caption"}) {
        ASSERT_FALSE(untranslated[tag].isEmpty()) << tag.toStdString();
        // Equal counts make the index below valid for both lists: two untranslated paragraphs with
        // one Italian stop here.
        ASSERT_EQ(untranslated[tag].size(), italian[tag].size()) << tag.toStdString();
        for (qsizetype i = 0; i < italian[tag].size(); ++i)
            EXPECT_NE(untranslated[tag][i], italian[tag][i]) << tag.toStdString();
    }
}

TEST_P(InstalledProgram, HasMetadataTheSoftwareCentreAccepts) {
    ASSERT_TRUE(QFileInfo::exists(Metainfo()));
    // Without the network, addresses in the metadata are not fetched. Only the exit status decides
    // here; the output is kept for the failure message.
    const Ran valid =
        RunToEnd(QStringLiteral("appstreamcli"),
                 {QStringLiteral("validate"), QStringLiteral("--no-net"), Metainfo()});
    EXPECT_TRUE(valid.ok) << valid.out.toStdString();
    const QString xml = Text(Metainfo());
    const QString id = Id(GetParam());
    EXPECT_TRUE(xml.contains("<id>" + id + "</id>"));
    // Must name the same file that Entry() reads, or the metadata would point at no installed menu
    // entry.
    EXPECT_TRUE(xml.contains("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<content_rating type=\"oars-1.1\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("/") + GetParam().name + ".png</image>"));
}

TEST_P(InstalledProgram, HasItsIconAtEverySize) {
    const QString id = Id(GetParam());
    EXPECT_TRUE(QFileInfo::exists(in.Path("share/icons/hicolor/scalable/apps/" + id + ".svg")));
    for (int size : {48, 64, 128, 256}) {
        // Both %1 take the size: 48 gives "48x48/apps/".
        const QString png =
            in.Path(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + id + ".png");
        const QImage icon(png);
        // A missing file and one that cannot be decoded both give a null image; stopping here
        // keeps the pixel checks off it.
        ASSERT_FALSE(icon.isNull()) << png.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size));
        // Drawn, not blank: the picture covers the middle and leaves the corners clear.
        EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 2)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Suite, InstalledProgram, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Installation, PutsOnlyTheFivePrograms) {
    Installed& in = Installed::Get();
    ASSERT_TRUE(in.Ok()) << in.Log().toStdString();
    QStringList expected;
    for (const Program& p : Programs)
        expected << p.name;
    // entryList returns the names sorted, so the table's order has to be sorted too before the
    // lists can be equal.
    expected.sort();
    EXPECT_EQ(QDir(in.Path(QStringLiteral("bin"))).entryList(QDir::Files), expected);
}

TEST(Installation, TheAlarmClocksChimeStartsTheInstalledWallClock) {
    Installed& in = Installed::Get();
    ASSERT_TRUE(in.Ok()) << in.Log().toStdString();
    support::XSession x;
    const QString alarm =
        x.Open(in.Path(QStringLiteral("bin/dravino")), QStringLiteral("^Orologio Digitale\\.$"));
    ASSERT_FALSE(alarm.isEmpty());
    const QRect g = x.WindowGeometry(alarm);
    x.ClickTwips(g, 5160, 120, 1695, 495); // "Rintocco"
    // The anchors matter: the alarm clock's own title, "Orologio Digitale.", also begins with
    // "Orologio" and is already on the screen.
    const QString face = x.WaitForWindow(QStringLiteral("^Orologio$"));
    ASSERT_FALSE(face.isEmpty());
    const qint64 pid = x.WindowPid(face);
    // Guards the kill at the end as well: a pid of 0 would signal the test's whole process group,
    // and -1 every process it may signal.
    ASSERT_GT(pid, 0);
    // The wall clock found beside the installed alarm clock, not the one in the build tree.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
              QFileInfo(in.Path(QStringLiteral("bin/velmo"))).canonicalFilePath());
    ::kill(static_cast<pid_t>(pid), SIGTERM);
}

} // namespace
