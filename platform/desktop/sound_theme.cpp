// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/sound_theme.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <canberra.h>

namespace plat {

namespace {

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
    QObject home; // on the program's thread: outcomes are delivered to it
    QThread thread;
    QObject worker; // on `thread`: the only one that touches the context
    ca_context* context = nullptr;
    bool opened = false;

    // Only the sound server's driver: without a server there is nothing to hear, and the
    // caller rings the display's bell instead.
    bool Open() {
        if (opened)
            return context != nullptr;
        opened = true;
        if (ca_context_create(&context) < 0) {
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
        if (ca_context_set_driver(context, "pulse") < 0 ||
            ca_context_change_props(context, CA_PROP_APPLICATION_NAME, readable.c_str(),
                                    CA_PROP_APPLICATION_ID, id.c_str(),
                                    CA_PROP_APPLICATION_ICON_NAME, id.c_str(), nullptr) < 0 ||
            ca_context_open(context) < 0) {
            ca_context_destroy(context);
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
        ca_proplist_create(&props);
        ca_proplist_sets(props, CA_PROP_EVENT_ID, event.c_str());
        // Without a role the sound library plays every sound as an event, whose volume the
        // desktop's alert sounds setting turns down. The servers name no role for alarms;
        // one of its own keeps the alarm's volume apart from the alert sounds', under a
        // name that says what it is.
        if (role == Role::Alarm)
            ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "alarm");
        auto request = std::make_unique<Request>(Request{&home, std::move(done)});
        if (ca_context_play_full(context, id, props, Finished, request.get()) < 0)
            Tell(&home, std::move(request->done), Outcome::Unheard);
        else
            request.release(); // Finished owns it now
        ca_proplist_destroy(props);
    }
};

SoundTheme::SoundTheme() : parts_(std::make_unique<Parts>()) {
    parts_->worker.moveToThread(&parts_->thread);
    parts_->thread.start();
}

SoundTheme::~SoundTheme() {
    // Destroying the context stops what still sounds and tells each sound that it was
    // stopped; those outcomes are dropped with `home`.
    QMetaObject::invokeMethod(
        &parts_->worker,
        [p = parts_.get()] {
            if (p->context)
                ca_context_destroy(p->context);
            p->context = nullptr;
        },
        Qt::BlockingQueuedConnection);
    parts_->thread.quit();
    parts_->thread.wait();
}

void SoundTheme::Play(std::uint32_t id, const std::string& event, std::function<void(Outcome)> done,
                      Role role) {
    QMetaObject::invokeMethod(
        &parts_->worker,
        [p = parts_.get(), id, event, done = std::move(done), role]() mutable {
            p->Play(id, event, std::move(done), role);
        },
        Qt::QueuedConnection);
}

void SoundTheme::Stop(std::uint32_t id) {
    QMetaObject::invokeMethod(
        &parts_->worker,
        [p = parts_.get(), id] {
            if (p->context)
                ca_context_cancel(p->context, id);
        },
        Qt::QueuedConnection);
}

} // namespace plat
