// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

#include <QHash>
#include <QImage>
#include <QString>

namespace plat {

// The pictures of one window at their own size times the device pixel ratio, read from the
// drawings the build made of them. A window often shows one picture in several controls:
// each size of it is read once, and the controls share the image.
class PictureCache {
  public:
    QImage Render(const Picture& picture, qreal devicePixelRatio);

  private:
    QHash<QString, QImage> drawn_;
};

} // namespace plat
