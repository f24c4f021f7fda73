// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the alarm clock's tick a given number of times, for counting its instructions
// under callgrind (see callgrind.sh).
#include "banco.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    const int volte = argc > 1 ? std::atoi(argv[1]) : 1000;
    banco::Banco b;
    for (int i = 0; i < volte; ++i)
        b.Avanti();
    std::cout << b.etichetta << '\n';
}
