// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/messages.h"
#include "platform/services.h"
#include "platform/shell.h"

// Services that record what the forms hand to the desktop instead of doing it.
namespace testing_services {

struct ShownMessage {
    QString title;
    QString text;
    platform::MessageIcon icon;
};

class RecordingMessages : public platform::Messages {
public:
    std::vector<ShownMessage> shown;
    void show(const QString& title, const QString& text, platform::MessageIcon icon) override {
        shown.push_back({title, text, icon});
    }
};

class RecordingShell : public platform::Shell {
public:
    QStringList opened;
    void open(const QString& path, platform::WindowState) override { opened << path; }
};

// A test takes the messages it expects; its fixture fails it on any left over.
struct Recorder {
    RecordingMessages messages;
    RecordingShell shell;
    int exits = 0;
    platform::Services services{messages, shell, [this] { ++exits; },
                                QStringLiteral("/opt/tarvik")};

    std::vector<ShownMessage> takeMessages() { return std::exchange(messages.shown, {}); }
};

}  // namespace testing_services
