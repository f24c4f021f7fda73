// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmo/geometry/orario.h"

#include "platform/runtime/conversions.h"

namespace velmo {
namespace {

// The characters from a 1-based place, as many as the text still has.
std::string_view Pezzo(std::string_view testo, std::size_t da, std::size_t quanti) {
    if (da > testo.size())
        return {};
    return testo.substr(da - 1, quanti);
}

double Parte(std::string_view pezzo) {
    return plat::Int(plat::NumberValue(pezzo));
}

} // namespace

OrarioScomposto ScomponiOrario(std::string_view testo) {
    const std::size_t ultimi = testo.size() < 2 ? testo.size() : 2;
    return {Parte(Pezzo(testo, 1, 2)), Parte(Pezzo(testo, 4, 2)),
            Parte(testo.substr(testo.size() - ultimi))};
}

} // namespace velmo
