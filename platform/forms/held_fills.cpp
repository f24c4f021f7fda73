// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/held_fills.h"

namespace plat {

// Rising stamps from one counter tell whether a band still holds its colour: no tile under it may
// carry a later stamp than the band. Look must come first, as it picks the fill that band queries
// refer to.
HeldFills::HeldFills(QSize imageSize)
    : columns_(static_cast<std::size_t>((imageSize.width() + Size - 1) / Size)),
      written_(columns_ * static_cast<std::size_t>((imageSize.height() + Size - 1) / Size), 0) {}

void HeldFills::Written(const QRect& rect) {
    ++stamp_;
    for (int y = rect.top() / Size; y <= rect.bottom() / Size; ++y)
        for (int x = rect.left() / Size; x <= rect.right() / Size; ++x)
            written_[static_cast<std::size_t>(y) * columns_ + static_cast<std::size_t>(x)] = stamp_;
}

void HeldFills::Look(std::size_t index, const FillQueue::Fill& fill) {
    if (index >= seen_.size())
        seen_.resize(index + 1);
    Seen& seen = seen_[index];
    if (seen.shape != fill.shape || seen.origin != fill.origin || seen.pixel != fill.pixel ||
        seen.blank != fill.blank) {
        seen.shape = fill.shape;
        seen.origin = fill.origin;
        seen.pixel = fill.pixel;
        seen.blank = fill.blank;
        // Zero never exceeds validFrom_, which starts at 1, so no band holds until seen again.
        seen.bands.assign(fill.shape->bands.size(), 0);
    }
    // The resize above may move the entries, so this is set on each call.
    looked_ = &seen;
}

// Errs towards looking again: a write at x = 9 also spoils a box starting at x = 15, both in tile
// column 1.
bool HeldFills::Untouched(const QRect& box, std::uint64_t since) const {
    for (int y = box.top() / Size; y <= box.bottom() / Size; ++y)
        for (int x = box.left() / Size; x <= box.right() / Size; ++x)
            if (written_[static_cast<std::size_t>(y) * columns_ + static_cast<std::size_t>(x)] >
                since)
                return false;
    return true;
}

} // namespace plat
