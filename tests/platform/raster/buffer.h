// SPDX-License-Identifier: GPL-3.0-or-later
// Pixels of a test's own, viewed as the pixel pipeline views a surface's.
#pragma once

#include "platform/raster/pixels.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace rastertest {

using plat::raster::Pixels;
using plat::raster::Point;
using plat::raster::Rect;
using plat::raster::Size;

// A buffer of width x height pixels, each row `pad` pixels longer than the picture, so
// that a view that mixes the stride up with the width reads the wrong pixels.
class Buffer {
  public:
    Buffer(int width, int height, std::uint32_t fill = 0, int pad = 3)
        : stride_(width + pad),
          data_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height), fill),
          size_{width, height} {}
    Pixels View() { return {data_.data(), stride_, size_}; }
    std::uint32_t& At(int x, int y) {
        return data_[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) +
                     static_cast<std::size_t>(x)];
    }
    void Fill(const Rect& r, std::uint32_t pixel) {
        for (int y = r.Top(); y <= r.Bottom(); ++y)
            for (int x = r.Left(); x <= r.Right(); ++x)
                At(x, y) = pixel;
    }
    // How many pixels of the picture hold `pixel`.
    int Count(std::uint32_t pixel) {
        int n = 0;
        for (int y = 0; y < size_.height; ++y)
            for (int x = 0; x < size_.width; ++x)
                n += At(x, y) == pixel;
        return n;
    }
    // The rectangle around the pixels that differ from `other`'s; empty when none does.
    Rect Differing(Buffer& other) {
        int left = size_.width, top = size_.height, right = -1, bottom = -1;
        for (int y = 0; y < size_.height; ++y)
            for (int x = 0; x < size_.width; ++x)
                if (At(x, y) != other.At(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return right < 0 ? Rect() : Rect(Point{left, top}, Point{right, bottom});
    }
    bool operator==(const Buffer& other) const { return data_ == other.data_; }

  private:
    int stride_;
    std::vector<std::uint32_t> data_;
    Size size_;
};

} // namespace rastertest

namespace plat::raster {
// How a failed check shows a rectangle.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.Left() << "," << r.Top() << " to " << r.Right() << "," << r.Bottom();
}
} // namespace plat::raster
