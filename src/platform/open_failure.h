// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a file that the programs read was not opened. Plain C++: the wording
// module words it (wording/case_files.h).
namespace platform {

enum class OpenFailure {
    NotFound,
    Folder,
    NotRegular,   // a FIFO, a device, a socket
    NotReadable,  // no permission, or the system refused it
};

}  // namespace platform
