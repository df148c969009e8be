// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDevice>

// What the files the programs write have in common, whatever their kind.
namespace platform {

// The permissions of a report, an export or a case: readable by all, writable
// by the owner (0644), less what the process's umask takes away. A replaced
// file does not pass on its own: an old report with the execute bit would
// otherwise make every new one a program.
QFileDevice::Permissions writtenFilePermissions();

// A write beyond the process's file-size limit (ulimit -f) then fails as on a
// full disk, with the message and the older file kept, instead of ending the
// program with every unsaved value. Called once at the start.
void failWritesBeyondFileSizeLimit();

}  // namespace platform
