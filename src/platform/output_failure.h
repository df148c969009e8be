// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a file was not written, or a document not printed. Plain C++: the wording
// module words it (wording/file_writes.h).
namespace platform {

enum class OutputFailure {
    // The file could not be created.
    FolderMissing,
    FolderIsAFile,       // a file stands where the folder should be
    FileIsAFolder,       // a folder of the file's name is in the folder
    DanglingLink,        // the file is a link to a file that does not exist
    FileReadOnly,        // an older file of that name that the user may not write
    FolderRefusesFiles,  // no permission, or a read-only folder
    NotAFile,            // a FIFO, a device or a socket stands in the file's place
    // The bytes did not reach the file.
    NotReplaced,  // the older file could not be replaced (held by another program)
    WriteFailed,  // a full disk, most likely
    // A picture could not be drawn to be written.
    NoMemoryForPicture,
    // The pages of a document could not be set on the device.
    PagesNotBegun,
    PageNotBegun,
    PagesNotEnded,
};

}  // namespace platform
