// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace plat {

// The window a modal box opens over, centred: the program's active form, else Qt's active
// window; null when there is none (the box is then centred on the screen).
QWidget* BoxOwner(const OpenForms& forms);

// A message box as the programs show it: style Ok is the text and one OK button, with no
// icon, no room left for one and no picture on the button; Warning adds the warning icon,
// named "Avviso" for screen readers.
void ShapeMessageBox(QMessageBox& box, MessageStyle style);

// The buttons of the boxes carry their captions alone, whatever pictures the desktop's
// style would give them.
void RemoveButtonPictures(QDialog& box);

// Widens a box so that a window manager's title bar shows its title whole, beside the
// bar's own buttons.
void MakeRoomForTitle(QDialog& box);

// Holds a box at the size its layout gives it, so that no window manager offers to
// maximise or resize it.
void HoldAtItsSize(QDialog& box);

} // namespace plat
