// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/calcolatrice_piattaforma.h"

#include "platform/runtime/conversions.h"

namespace pandeo {

// Formats zero through three patterns to get the engine's fixed texts and hands them over with two
// lambdas, through which the engine reads its operands and writes its results.
Calcolatrice CalcolatriceDellaPiattaforma() {
    TestiFissi testi{plat::FormatNumberText(0, "0,"), plat::FormatNumberText(0, ","),
                     plat::FormatNumberText(0, "-0,")};
    Conversioni conversioni{[](const plat::Variant& v) { return plat::ValueText(v); },
                            [](const plat::Variant& v) { return plat::DoubleValue(v); }};
    return Calcolatrice(std::move(testi), std::move(conversioni));
}

} // namespace pandeo
