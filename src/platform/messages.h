#pragma once

#include <QString>

namespace platform {

enum class MessageIcon { None, Information };

// A message box with one OK button. The desktop shows a modal box; tests and
// the batch tools record or print the message instead.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const QString& title, const QString& text, MessageIcon icon) = 0;
};

// The real message box, modal over the active window.
class DesktopMessages : public Messages {
public:
    void show(const QString& title, const QString& text, MessageIcon icon) override;
};

}  // namespace platform
