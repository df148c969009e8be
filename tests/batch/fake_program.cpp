// SPDX-License-Identifier: GPL-3.0-or-later
// The fake program as a batch tool, for the tests of the command line.
#include "batch/batch.h"
#include "fake_host.h"

int main(int argc, char** argv) {
    return batch::main(argc, argv, [](platform::Services& services) {
        return std::make_unique<FakeHost>(services);
    });
}
