// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

// The wall clock's pictures, each at the size its controls show it.
namespace velmo::pictures {

inline const plat::Picture Inverno{":/velmo/inverno.svg", 152, 121};
inline const plat::Picture Poinsettia{":/pictures/poinsettia.svg", 78, 69};
inline const plat::Picture CavaliereRosso{":/velmo/cavaliere_rosso.svg", 39, 60};
inline const plat::Picture CavaliereViola{":/velmo/cavaliere_viola.svg", 39, 60};
inline const plat::Picture Lente{":/velmo/lente.svg", 45, 42};
inline const plat::Picture Esci{":/pictures/esci.svg", 31, 18};

} // namespace velmo::pictures
