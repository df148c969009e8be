// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "platform/messages.h"
#include "platform/services.h"
#include "platform/shell.h"

// Keeps the messages and shell launches of a form instead of showing them.
struct RecordingMessages : platform::Messages {
    struct Message {
        QString title;
        QString text;
        platform::MessageIcon icon;
    };
    void show(const QString& title, const QString& text, platform::MessageIcon icon) override {
        shown.append({title, text, icon});
    }
    QList<Message> shown;
};

struct RecordingShell : platform::Shell {
    struct Launch {
        QString path;
        platform::WindowState state;
    };
    void open(const QString& path, platform::WindowState state) override {
        launches.append({path, state});
    }
    QList<Launch> launches;
};

// The services of one form under test.
struct RecordingServices {
    RecordingMessages messages;
    RecordingShell shell;
    int exits = 0;
    platform::Services services{messages, shell, [this] { ++exits; },
                                QStringLiteral("/opt/numrik")};
};
