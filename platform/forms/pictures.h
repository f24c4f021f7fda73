// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

#include <QImage>
#include <QPixmap>

namespace plat {

// A picture rendered at its own size, times the device pixel ratio.
QImage RenderPicture(const Picture& picture, qreal devicePixelRatio);

} // namespace plat
