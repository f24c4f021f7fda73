// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

// The wall clock's own pictures, each at the size its controls show it; those it shares
// with other programs are in platform/pictures.
namespace velmo::pictures {

inline const plat::Picture Inverno{":/velmo/inverno", 152, 121};
inline const plat::Picture CavaliereRosso{":/velmo/cavaliere_rosso", 39, 60};
inline const plat::Picture CavaliereViola{":/velmo/cavaliere_viola", 39, 60};
inline const plat::Picture Lente{":/velmo/lente", 45, 42};

} // namespace velmo::pictures
