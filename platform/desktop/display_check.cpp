// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/display_check.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace plat::detail {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category, file, function;
    int line;
    QString text;
};

// Set only while the application is being built: the platform plugin reports a display it
// cannot reach with warnings and then a fatal message from inside the constructor.
QList<HeldMessage>* held = nullptr;
const char* programName = "";
QtMessageHandler previous = nullptr;

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "%s: nessuno schermo grafico disponibile (DISPLAY o WAYLAND_DISPLAY)\n",
                     programName);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held->append({type, context.category, context.file, context.function, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const char* name) {
    QList<HeldMessage> messages;
    held = &messages;
    programName = name;
    previous = qInstallMessageHandler(HoldOrGiveUp);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    held = nullptr;
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    return app;
}

} // namespace plat::detail
