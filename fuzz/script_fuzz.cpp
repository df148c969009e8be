// SPDX-License-Identifier: GPL-3.0-or-later
// The batch script reader and its line parser on any bytes: each line is an
// action, nothing, or a refusal whose error line shows no control character.
#include <QBuffer>
#include <cstdint>
#include <cstdlib>

#include "batch/script_line.h"
#include "batch/script_reader.h"

namespace {

void checkShown(const batch::Refusal& refusal) {
    for (const QChar character : batch::visible(refusal.reason())) {
        if (character.category() == QChar::Other_Control) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QBuffer script;
    script.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    script.open(QIODevice::ReadOnly);
    batch::ScriptReader reader(script);
    try {
        while (const std::optional<QString> line = reader.next()) {
            try {
                batch::parseLine(*line);
            } catch (const batch::Refusal& refusal) {
                checkShown(refusal);
            }
            // An echo of the line is capped, whatever the line holds.
            if (batch::echoedName(*line).size() > 2 * batch::kEchoLength + 3) std::abort();
        }
    } catch (const batch::Refusal& refusal) {
        checkShown(refusal);
    }
    return 0;
}
