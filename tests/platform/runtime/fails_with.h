// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/failure.h"

#include <gtest/gtest.h>

namespace plat {

// Whether running f raises a Failure with the given code.
template <class F>::testing::AssertionResult FailsWith(ErrorCode code, F&& f) {
    try {
        f();
    } catch (const Failure& failure) {
        if (failure.Code() == code) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "failed with another code: " << ErrorDescription(failure);
    }
    return ::testing::AssertionFailure() << "did not fail";
}

} // namespace plat
