#include <ostream>

#include "batch/batch.h"
#include "batch/printed_text.h"

namespace batch {

QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

Session::Session(std::ostream& out, QString programFolder)
    : out_(out), services_{*this, *this, [this] { exit(); }, std::move(programFolder)} {}

void Session::show(const QString& title, const QString& text, platform::MessageIcon) {
    print(QStringLiteral("message ") + title + QStringLiteral(": ") + oneLine(text));
}

void Session::open(const QString& path, platform::WindowState) {
    print(QStringLiteral("open ") + path);
}

void Session::exit() {
    print(QStringLiteral("exit"));
    exited_ = true;
}

// After the exit the program is gone: what its handler still does is not seen.
void Session::print(const QString& line) {
    if (!exited_) out_ << line.toStdString() << std::endl;
}

}  // namespace batch
