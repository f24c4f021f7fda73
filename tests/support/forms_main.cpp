// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for the forms and gui suites: one QApplication for the whole run, on Qt's
// offscreen platform unless the test asks for a display of its own.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
