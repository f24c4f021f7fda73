// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QThread>

namespace support {

// Asks `ready` every 20 ms, pumping nothing, until it holds or ms have passed; whether it
// came to hold. Generous bounds cost nothing when all goes well and spare a loaded machine
// a false failure.
template <class Ready> bool Eventually(Ready ready, int ms = 30000) {
    QElapsedTimer waited;
    waited.start();
    do {
        if (ready())
            return true;
        QThread::msleep(20);
    } while (waited.elapsed() < ms);
    return false;
}

} // namespace support
