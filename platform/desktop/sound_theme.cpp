// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/sound_theme.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QThread>
#include <canberra.h>
#include <type_traits>

namespace plat {

namespace {

// The sound library and what it brings (its drivers, the decoders), loaded by the sound
// thread at the first sound rather than by every program as it starts.
struct Canberra {
    QLibrary library{QStringLiteral("canberra"), 0};
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play_full) playFull = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;

    bool Load() {
        const auto find = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        return library.load() && find(contextCreate, "ca_context_create") &&
               find(contextDestroy, "ca_context_destroy") &&
               find(setDriver, "ca_context_set_driver") &&
               find(changeProps, "ca_context_change_props") && find(open, "ca_context_open") &&
               find(playFull, "ca_context_play_full") && find(cancel, "ca_context_cancel") &&
               find(proplistCreate, "ca_proplist_create") &&
               find(proplistSets, "ca_proplist_sets") &&
               find(proplistDestroy, "ca_proplist_destroy");
    }
};

struct Request {
    QObject* home;
    std::function<void(SoundTheme::Outcome)> done;
};

void Tell(QObject* home, std::function<void(SoundTheme::Outcome)> done,
          SoundTheme::Outcome outcome) {
    QMetaObject::invokeMethod(
        home, [done = std::move(done), outcome] { done(outcome); }, Qt::QueuedConnection);
}

// Called by the sound library on a thread of its own, which may call nothing of the
// library: it only passes the outcome on.
void Finished(ca_context*, std::uint32_t, int code, void* data) {
    std::unique_ptr<Request> request(static_cast<Request*>(data));
    const auto outcome = code == CA_SUCCESS ? SoundTheme::Outcome::Played
                         : code == CA_ERROR_CANCELED || code == CA_ERROR_DESTROYED
                             ? SoundTheme::Outcome::Stopped
                             : SoundTheme::Outcome::Unheard;
    Tell(request->home, std::move(request->done), outcome);
}

} // namespace

struct SoundTheme::Parts {
    QObject home;   // on the program's thread: outcomes are delivered to it
    QThread thread; // started by the first sound
    QObject worker; // on `thread`: the only one that touches the library and the context
    Canberra ca;
    ca_context* context = nullptr;
    bool opened = false;

    // Only the sound server's driver: without a server (or without the sound library)
    // there is nothing to hear, and the caller rings the display's bell instead. It is not
    // asked again, so a library that reached no server is given back with what it loaded.
    bool Open() {
        if (opened)
            return context != nullptr;
        opened = true;
        if (!OpenContext())
            ca.library.unload();
        return context != nullptr;
    }

    bool OpenContext() {
        if (!ca.Load())
            return false;
        if (ca.contextCreate(&context) < 0) {
            context = nullptr;
            return false;
        }
        // Volume controls show the program by its name as its menu entry has it and its
        // icon, and match it to its menu entry by the desktop id, which names the icon too.
        QString name = QCoreApplication::applicationName();
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        const std::string readable = name.toStdString();
        const std::string id = QGuiApplication::desktopFileName().toStdString();
        if (ca.setDriver(context, "pulse") < 0 ||
            ca.changeProps(context, CA_PROP_APPLICATION_NAME, readable.c_str(),
                           CA_PROP_APPLICATION_ID, id.c_str(), CA_PROP_APPLICATION_ICON_NAME,
                           id.c_str(), nullptr) < 0 ||
            ca.open(context) < 0) {
            ca.contextDestroy(context);
            context = nullptr;
        }
        return context != nullptr;
    }

    void Play(std::uint32_t id, const std::string& event, std::function<void(Outcome)> done,
              Role role) {
        if (!Open()) {
            Tell(&home, std::move(done), Outcome::Unheard);
            return;
        }
        ca_proplist* props = nullptr;
        ca.proplistCreate(&props);
        ca.proplistSets(props, CA_PROP_EVENT_ID, event.c_str());
        // Without a role the sound library plays every sound as an event, whose volume the
        // desktop's alert sounds setting turns down. The servers name no role for alarms;
        // one of its own keeps the alarm's volume apart from the alert sounds', under a
        // name that says what it is.
        if (role == Role::Alarm)
            ca.proplistSets(props, CA_PROP_MEDIA_ROLE, "alarm");
        auto request = std::make_unique<Request>(Request{&home, std::move(done)});
        if (ca.playFull(context, id, props, Finished, request.get()) < 0)
            Tell(&home, std::move(request->done), Outcome::Unheard);
        else
            request.release(); // Finished owns it now
        ca.proplistDestroy(props);
    }
};

SoundTheme::SoundTheme() : parts_(std::make_unique<Parts>()) {
    parts_->worker.moveToThread(&parts_->thread);
}

SoundTheme::~SoundTheme() {
    if (!parts_->thread.isRunning())
        return;
    // Destroying the context stops what still sounds and tells each sound that it was
    // stopped; those outcomes are dropped with `home`.
    QMetaObject::invokeMethod(
        &parts_->worker,
        [p = parts_.get()] {
            if (p->context)
                p->ca.contextDestroy(p->context);
            p->context = nullptr;
        },
        Qt::BlockingQueuedConnection);
    parts_->thread.quit();
    parts_->thread.wait();
}

void SoundTheme::Play(std::uint32_t id, const std::string& event, std::function<void(Outcome)> done,
                      Role role) {
    if (!parts_->thread.isRunning())
        parts_->thread.start();
    QMetaObject::invokeMethod(
        &parts_->worker,
        [p = parts_.get(), id, event, done = std::move(done), role]() mutable {
            p->Play(id, event, std::move(done), role);
        },
        Qt::QueuedConnection);
}

void SoundTheme::Stop(std::uint32_t id) {
    // Before the first sound there is nothing to stop.
    if (!parts_->thread.isRunning())
        return;
    QMetaObject::invokeMethod(
        &parts_->worker,
        [p = parts_.get(), id] {
            if (p->context)
                p->ca.cancel(p->context, id);
        },
        Qt::QueuedConnection);
}

} // namespace plat
