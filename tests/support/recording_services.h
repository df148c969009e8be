// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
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
    QList<platform::WindowState> states;  // of each launch, in the order of `opened`
    void open(const QString& path, platform::WindowState state) override {
        opened << path;
        states << state;
    }
};

// A test takes the messages it expects; its fixture fails it on any left over.
struct Recorder {
    explicit Recorder(QString programFolder = QStringLiteral("/opt/tarvik"))
        : services{messages, shell, [this] { ++exits; }, std::move(programFolder)} {}

    RecordingMessages messages;
    RecordingShell shell;
    int exits = 0;
    platform::Services services;

    std::vector<ShownMessage> takeMessages() { return std::exchange(messages.shown, {}); }
};

// The messages a test showed and did not take, each named in the log: the end of a
// test fails on any.
inline std::vector<ShownMessage> leftOverMessages(Recorder& recorder) {
    std::vector<ShownMessage> left = recorder.takeMessages();
    for (const ShownMessage& message : left) qWarning() << "unexpected message" << message.text;
    return left;
}

}  // namespace testing_services
