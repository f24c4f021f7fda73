// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_services.h"

#include "platform/forms/units.h"
#include "platform/qt/box_looks.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/program_lookup.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {

// Only an absent title falls back to the application's name; one that is present but empty stays
// empty.
QString Title(const std::optional<std::string>& title) {
    return title ? QString::fromStdString(*title) : QCoreApplication::applicationName();
}

// Runs a box over its form. Where no window manager runs, the X server gives the focus to
// the root window when the box that held it goes, and every key would be lost until the
// mouse chose a window: the form the box was opened over takes the focus back.
int RunOver(QDialog& box, QWidget* owner) {
    // exec runs a nested event loop in which the form may be destroyed. QPointer then turns null,
    // where a plain pointer would dangle; a form hidden meanwhile is not activated either.
    const QPointer<QWidget> form(owner);
    const int result = box.exec();
    if (form && form->isVisible())
        form->activateWindow();
    return result;
}

} // namespace

void QtDialogs::ShowMessage(const std::string& text, MessageStyle style,
                            const std::optional<std::string>& title) {
    QWidget* owner = BoxOwner(forms_);
    QMessageBox box(QMessageBox::NoIcon, Title(title), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    ShapeMessageBox(box, style);
    MakeRoomForTitle(box);
    RunOver(box, owner);
}

std::string QtDialogs::AskText(const std::string& prompt, const std::optional<std::string>& title,
                               const std::string& defaultText) {
    QWidget* owner = BoxOwner(forms_);
    QInputDialog dialog(owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(Title(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    MakeRoomForTitle(dialog);
    HoldAtItsSize(dialog);
    RemoveButtonPictures(dialog);
    // Cancelling or closing the box gives an empty string, the same answer as accepting an empty
    // field.
    if (RunOver(dialog, owner) != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

void QtBeeper::Beep() {
    // About as long as the bell itself rings.
    constexpr auto Ringing = std::chrono::milliseconds(100);
    const auto now = std::chrono::steady_clock::now();
    // A dropped beep leaves rung_ alone, so a steady stream still rings. With calls at 0, 40 and
    // 100 ms, the first rings, the second is dropped and the third rings. Steady time keeps
    // changes of the system clock out of this.
    if (now - rung_ < Ringing)
        return;
    rung_ = now;
    QApplication::beep();
}

int QtLauncher::StartProgram(const std::string& file) {
    const char* path = std::getenv("PATH");
    // getenv gives null when PATH is unset, and a string must not be built from null.
    const auto found = ResolveProgram(file, QCoreApplication::applicationDirPath().toStdString(),
                                      path ? path : "");
    // Raise must not return here, as found is dereferenced next.
    if (!found)
        Raise(ErrorCode::FileNotFound);
    qint64 pid = 0;
    if (!QProcess::startDetached(QString::fromStdString(*found), {}, QString(), &pid))
        Raise(ErrorCode::FileNotFound);
    return static_cast<int>(pid);
}

QtEvents::QtEvents(const OpenForms& forms, std::function<void()> ending)
    : forms_(forms), ending_(std::move(ending)) {}

// Handlers run inside this call and may open or close forms, so the count is taken last. It
// handles what is pending and does not wait for more.
std::int16_t QtEvents::Yield() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return forms_.Count();
}

void QtEvents::End() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    // The default ending_ is empty, and calling an empty std::function throws.
    if (ending_)
        ending_();
    // _Exit runs no destructors or atexit handlers and need not flush stdio, so buffered output is
    // written first. Whatever else must finish belongs in ending_.
    std::fflush(nullptr);
    std::_Exit(0);
}

float QtScreen::Width() {
    return PixelsToTwips(static_cast<float>(QGuiApplication::primaryScreen()->geometry().width()));
}

float QtScreen::Height() {
    return PixelsToTwips(static_cast<float>(QGuiApplication::primaryScreen()->geometry().height()));
}

} // namespace plat
