// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/printed_text.h"

namespace plat {

// One pass appends each line up to its last non-blank and holds a gap back until more text
// follows, so empty lines at the end leave no trace.
std::string JoinPrintedLines(const std::vector<std::string>& lines) {
    std::string text;
    bool gap = false;
    for (const std::string& line : lines) {
        const std::size_t end = line.find_last_not_of(' ');
        if (end == std::string::npos) {
            // Stays false until some text has come, which drops leading empty lines.
            gap = !text.empty();
            continue;
        }
        if (!text.empty())
            text += gap ? "\n\n" : "\n";
        text.append(line, 0, end + 1);
        gap = false;
    }
    return text;
}

} // namespace plat
