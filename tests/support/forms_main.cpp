// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for the forms and gui suites: one QApplication for the whole run, on Qt's
// offscreen platform unless the test asks for a display of its own. "--scale=R" runs the
// whole binary at the device pixel ratio R; "--qpa=SPEC" on the platform SPEC.
#include <QApplication>
#include <gtest/gtest.h>
#include <string_view>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with("--scale="))
            qputenv("QT_SCALE_FACTOR", QByteArray(arg.substr(8).data()));
        else if (arg.starts_with("--qpa="))
            qputenv("QT_QPA_PLATFORM", QByteArray(arg.substr(6).data()));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
