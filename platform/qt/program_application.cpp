// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_notifier.h"
#include "platform/desktop/display_check.h"
#include "platform/desktop/program_icon.h"
#include "platform/desktop/sound_theme.h"
#include "platform/desktop/theme_alarm_sound.h"
#include "platform/desktop/theme_beeper.h"
#include "platform/desktop/timedated_clock.h"
#include "platform/desktop/x11_window.h"
#include "platform/forms/program.h"
#include "platform/qt/end_signals.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/window_extents.h"
#include "platform/qt_surface/fonts.h"
#include "platform/runtime/lcg_random.h"
#include "platform/runtime/system_clock.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>
#include <functional>

namespace plat {

namespace {

std::unique_ptr<Clock> ClockSetting(SettingTime settingTime) {
    if (settingTime == SettingTime::AskingTheTimeService)
        return std::make_unique<TimedatedClock>();
    return std::make_unique<SystemClock>();
}

} // namespace

struct Program::Application {
    std::unique_ptr<QApplication> qt;
};

struct Program::Parts {
    explicit Parts(SettingTime settingTime) : clock(ClockSetting(settingTime)) {}
    std::unique_ptr<Clock> clock;
    OpenForms forms;
    QtDialogs dialogs{forms};
    QtLauncher launcher;
    SoundTheme sounds;
    QtBeeper bell;
    ThemeBeeper beeper{sounds, bell};
    LcgRandom random;
    ThemeAlarmSound alarmSound{sounds};
    DesktopNotifier notifier;
    // A notification left behind would outlive the program that it calls for.
    QtEvents events{forms, [this] { notifier.Settle(); }};
    QtScreen screen;
    Services services{*clock,     dialogs,  launcher, beeper, random,
                      alarmSound, notifier, events,   screen, forms};
    QTranslator qtTranslator;
    // Asked to end by the system, the program ends as it ends by itself.
    detail::EndSignals endSignals{[this] { events.End(); }};
    detail::WindowRelativeExtents windowExtents;
};

Program::Program(int& argc, char** argv, const char* name, SettingTime settingTime,
                 Repainting repainting) {
    // The surfaces send the X display a few small changed rectangles at every tick: a
    // program that ticks every millisecond sends them through the socket (see Repainting).
    if (repainting == Repainting::EveryMillisecond &&
        !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication::setApplicationName(QString::fromLatin1(name));
    // One id names the program to the desktop: its menu entry, its icon, its metadata, the
    // X11 window class and the Wayland app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(SUITE_ID_PREFIX ".") +
                                        QString::fromLatin1(name));
    app_ = std::make_unique<Application>(Application{detail::OpenDisplay(argc, argv, name)});
    detail::NameX11Windows();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The forms' faces are resolved to installed ones once; the forms' default face is the
    // program's too, which a line edit lays its text in as it is made, before it takes its
    // own: one face loaded where there were two, and nothing looked up that is not there.
    ResolveDesignFamilies();
    QApplication::setFont(MakeFont(FontSpec{}));
    QApplication::setQuitOnLastWindowClosed(false);
    parts_ = std::make_unique<Parts>(settingTime);
    if (parts_->qtTranslator.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"),
                                  QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&parts_->qtTranslator);
    parts_->forms.EndWithLastForm();
}

Program::~Program() = default;

Services& Program::services() {
    return parts_->services;
}

int Program::Run() {
    detail::ShowProgramIcon(); // where no window was shown before the event loop
    return app_->qt->exec();
}

} // namespace plat
