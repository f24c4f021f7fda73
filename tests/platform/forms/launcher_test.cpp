// SPDX-License-Identifier: GPL-3.0-or-later
// Starting programs by file name: found on PATH under their ".EXE" name, started
// detached and directly; a missing one fails.
#include "platform/qt/qt_services.h"
#include "platform/runtime/failure.h"
#include "tests/support/eventually.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Puts a small shell script in a temporary directory, sets that directory first on PATH and asks
// the launcher for it by an upper-case ".EXE" name. The script has a lower-case name with no
// extension, and shows that it ran by writing the file named in PROVA_MARK. A second request, for
// a name that matches nothing, checks the failure's code and its text.
TEST(QtLauncher, StartsAProgramFoundOnPathByItsExeName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mark = dir.filePath(QStringLiteral("started"));
    const QString script = dir.filePath(QStringLiteral("provaavvio"));
    {
        // The block ends f's life, so the script is flushed and closed before anything tries to
        // run it.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho \"$0\" > \"$PROVA_MARK\"\n");
    }
    QFile::setPermissions(script,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Set before the start, because the script gets both variables from this process's
    // environment.
    qputenv("PATH", dir.path().toLocal8Bit() + ":" + oldPath);
    qputenv("PROVA_MARK", mark.toLocal8Bit());

    plat::QtLauncher launcher;
    EXPECT_GT(launcher.StartProgram("PROVAAVVIO.EXE"), 0);
    // The script runs in its own process, so its mark may appear only after StartProgram has
    // returned.
    EXPECT_TRUE(support::Eventually([&] { return QFile::exists(mark); }))
        << "the program did not run";

    try {
        launcher.StartProgram("NONESISTE.EXE");
        ADD_FAILURE() << "a missing program must fail";
    } catch (const plat::Failure& f) {
        EXPECT_EQ(f.Code(), plat::ErrorCode::FileNotFound);
        EXPECT_EQ(plat::ErrorDescription(f), "Impossibile trovare il file");
    }
    qputenv("PATH", oldPath);
}

} // namespace
