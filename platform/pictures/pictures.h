// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

// The pictures more than one program shows, each at the size its controls show it. A
// program that shows one links suite_pictures, which holds the files.
namespace plat::pictures {

inline const Picture Poinsettia{":/pictures/poinsettia", 78, 69};
inline const Picture Esci{":/pictures/esci", 31, 18};

} // namespace plat::pictures
