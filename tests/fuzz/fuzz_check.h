// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/failure.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

// The checks every fuzz target makes. A broken property aborts, which libFuzzer reports
// as a crash with the input that caused it, and the corpus runner as a failed test.
namespace fuzz {

[[noreturn]] void Broken(const std::string& what);

inline void Check(bool ok, const std::string& what) {
    if (!ok) {
        Broken(what);
    }
}

// Runs step; true when it returns. A run-time failure is allowed only with one of the
// given codes; any other failure or exception is a broken property.
template <class Step>
bool Outcome(Step&& step, std::initializer_list<plat::ErrorCode> allowed, const char* name) {
    try {
        step();
        return true;
    } catch (const plat::Failure& f) {
        for (plat::ErrorCode code : allowed) {
            if (f.Code() == code) {
                return false;
            }
        }
        Broken(std::string(name) + " failed with an undefined failure: " + f.what());
    } catch (const std::exception& e) {
        Broken(std::string(name) + " threw " + e.what());
    }
}

// Reads fixed-size values off the front of the input, zeros once it runs out.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <class T> T Take() {
        T value{};
        unsigned char raw[sizeof(T)] = {};
        const std::size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
        if (n > 0) {
            std::memcpy(raw, data_, n);
        }
        data_ += n;
        size_ -= n;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
