// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/program.h"

#include "platform/forms/desktop_notifier.h"
#include "platform/forms/display_check.h"
#include "platform/forms/form.h"
#include "platform/forms/qt_services.h"
#include "platform/forms/sound_theme.h"
#include "platform/forms/theme_alarm_sound.h"
#include "platform/forms/theme_beeper.h"
#include "platform/forms/units.h"
#include "platform/forms/x11_window.h"
#include "platform/runtime/lcg_random.h"
#include "platform/runtime/system_clock.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace plat {

namespace {

struct Registry {
    std::vector<Form*> loaded;
    Form* active = nullptr;
    bool endsWithLastForm = false; // only a real program ends when its last form closes
    std::function<void()> ending;  // what the program's services finish as it ends
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

namespace detail {

void FormLoaded(Form& form) {
    auto& loaded = registry().loaded;
    if (std::find(loaded.begin(), loaded.end(), &form) == loaded.end())
        loaded.push_back(&form);
}

void FormUnloaded(Form& form) {
    auto& r = registry();
    std::erase(r.loaded, &form);
    if (r.active == &form)
        r.active = nullptr;
    if (r.loaded.empty() && r.endsWithLastForm)
        EndProgram();
}

void FormDestroyed(Form& form) {
    auto& r = registry();
    std::erase(r.loaded, &form);
    if (r.active == &form)
        r.active = nullptr;
}

bool ActivationMovesTo(Form& form) {
    auto& r = registry();
    if (r.active == &form)
        return false;
    r.active = &form;
    return true;
}

QWidget* ActiveFormWindow() {
    Form* active = registry().active;
    return active && active->widget().isVisible() ? &active->widget() : nullptr;
}

} // namespace detail

std::int16_t YieldEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return static_cast<std::int16_t>(registry().loaded.size());
}

void EndProgram() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    if (registry().ending)
        registry().ending();
    std::fflush(nullptr);
    std::_Exit(0);
}

float ScreenWidth() {
    return PixelsToTwips(static_cast<float>(QGuiApplication::primaryScreen()->geometry().width()));
}

float ScreenHeight() {
    return PixelsToTwips(static_cast<float>(QGuiApplication::primaryScreen()->geometry().height()));
}

struct Program::Parts {
    explicit Parts(std::unique_ptr<Clock> given)
        : clock(given ? std::move(given) : std::make_unique<SystemClock>()) {}
    std::unique_ptr<Clock> clock;
    QtDialogs dialogs;
    QtLauncher launcher;
    SoundTheme sounds;
    QtBeeper bell;
    ThemeBeeper beeper{sounds, bell};
    LcgRandom random;
    ThemeAlarmSound alarmSound{sounds};
    DesktopNotifier notifier;
    Services services{*clock, dialogs, launcher, beeper, random, alarmSound, notifier};
    QTranslator qtTranslator;
};

Program::Program(int& argc, char** argv, const char* name, std::unique_ptr<Clock> clock) {
    // The surfaces send the X display a few small changed rectangles at every tick. Through
    // shared memory Qt waits for the server to have read the segment before it draws the
    // next frame, a round trip at every tick; through the socket it does not.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication::setApplicationName(QString::fromLatin1(name));
    // One id names the program to the desktop: its menu entry, its icon, its metadata, the
    // X11 window class and the Wayland app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(SUITE_ID_PREFIX ".") +
                                        QString::fromLatin1(name));
    app_ = detail::OpenDisplay(argc, argv, name);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone/%1.svg").arg(name)));
    detail::NameX11Windows();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    parts_ = std::make_unique<Parts>(std::move(clock));
    if (parts_->qtTranslator.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"),
                                  QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&parts_->qtTranslator);
    registry().endsWithLastForm = true;
    // A notification left behind would outlive the program that it calls for.
    registry().ending = [parts = parts_.get()] { parts->notifier.Settle(); };
}

Program::~Program() {
    registry().ending = nullptr;
}

Services& Program::services() {
    return parts_->services;
}

int Program::Run() {
    return app_->exec();
}

} // namespace plat
