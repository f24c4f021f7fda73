// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/qt_services.h"

#include "platform/forms/box_looks.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/program_lookup.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <cstdlib>

namespace plat {

namespace {

// Shows message and input boxes through Qt, rings the bell and starts other programs. Both boxes
// are modal to the whole application and run an event loop of their own until closed, so the
// caller waits while events such as timer ticks still arrive. A program that can't be started
// leaves as a raised FileNotFound.
QString Title(const std::optional<std::string>& title) {
    return title ? QString::fromStdString(*title) : QCoreApplication::applicationName();
}

} // namespace

void QtDialogs::ShowMessage(const std::string& text, MessageStyle style,
                            const std::optional<std::string>& title) {
    QMessageBox box(QMessageBox::NoIcon, Title(title), QString::fromStdString(text),
                    QMessageBox::Ok, BoxOwner());
    box.setWindowModality(Qt::ApplicationModal);
    ShapeMessageBox(box, style);
    MakeRoomForTitle(box);
    box.exec();
}

std::string QtDialogs::AskText(const std::string& prompt, const std::optional<std::string>& title,
                               const std::string& defaultText) {
    QInputDialog dialog(BoxOwner());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(Title(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    MakeRoomForTitle(dialog);
    RemoveButtonPictures(dialog);
    // Cancelling gives an empty string, the same result as accepting an empty field.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

void QtBeeper::Beep() {
    // About as long as the bell itself rings.
    constexpr auto Ringing = std::chrono::milliseconds(100);
    const auto now = std::chrono::steady_clock::now();
    // A request within 100 ms of the last ring is dropped, not queued. Since rung_ moves only when
    // the bell rings, requests at 0, 60 and 120 ms sound the first and the third.
    if (now - rung_ < Ringing)
        return;
    rung_ = now;
    QApplication::beep();
}

int QtLauncher::StartProgram(const std::string& file) {
    const char* path = std::getenv("PATH");
    const auto found = ResolveProgram(file, QCoreApplication::applicationDirPath().toStdString(),
                                      path ? path : "");
    if (!found)
        Raise(ErrorCode::FileNotFound);
    qint64 pid = 0;
    // Starting can still fail after the lookup found a file; the caller sees the same error for
    // both.
    if (!QProcess::startDetached(QString::fromStdString(*found), {}, QString(), &pid))
        Raise(ErrorCode::FileNotFound);
    return static_cast<int>(pid);
}

} // namespace plat
