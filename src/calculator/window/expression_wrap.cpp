// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/window/expression_wrap.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace calculator {
namespace {

// Wrapping at blanks lays this many characters without a blank out in a few
// milliseconds.
constexpr int kLongText = 10'000;

// The box's layout, which sets the document's wrap mode by the length of the
// text before it lays the text out. Signals of the document or the box come
// too late: a box whose text is replaced lays the new text out before it
// tells anybody.
class ExpressionLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        fitWrapMode();
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        // A new wrap mode has had the whole document laid out again already.
        if (fitWrapMode()) return;
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    // Whether the wrap mode changed.
    bool fitWrapMode() const {
        QTextDocument* text = document();
        QTextOption option = text->defaultTextOption();
        const QTextOption::WrapMode mode = text->characterCount() > kLongText
                                               ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (option.wrapMode() == mode) return false;
        option.setWrapMode(mode);
        text->setDefaultTextOption(option);  // calls documentChanged for the whole text
        return true;
    }
};

}  // namespace

void wrapByLength(QPlainTextEdit& box) {
    box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    auto* document = new QTextDocument(&box);
    document->setDocumentLayout(new ExpressionLayout(document));
    box.setDocument(document);
}

}  // namespace calculator
