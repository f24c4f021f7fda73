// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/variant.h"

#include <cstdint>
#include <sstream>
#include <string>

// A variant's kind and value in words, so that kinds are compared as well as values
// ("text 12," is not "double 12").
inline std::string Describe(const plat::Variant& v) {
    std::ostringstream out;
    out.precision(17);
    if (v.IsEmpty())
        out << "empty";
    else if (v.Holds<std::int16_t>())
        out << "int16 " << v.Get<std::int16_t>();
    else if (v.Holds<std::int32_t>())
        out << "int32 " << v.Get<std::int32_t>();
    else if (v.Holds<double>())
        out << "double " << v.Get<double>();
    else if (v.IsText())
        out << "text " << v.Text();
    else
        out << "date-time " << v.Number();
    return out.str();
}
