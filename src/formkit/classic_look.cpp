// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/classic_look.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

#include "formkit/layout.h"

namespace formkit {

namespace {

// The chevron of a menu bar too narrow for its menus, drawn when it is shown. The
// style's own is a picture, and reading a picture of unknown format loads every
// image format plugin at the start of the program, the SVG module among them.
class ChevronIcon : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setPen(QApplication::palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText));
        painter->drawText(rect, Qt::AlignCenter, QStringLiteral("»"));
        painter->restore();
    }
    QIconEngine* clone() const override { return new ChevronIcon; }
};

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton)
            return QIcon(new ChevronIcon);
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void useClassicLook() {
    QApplication::setStyle(new ClassicStyle);
    // Windows of their own (menus, the list of a combo box) take the application's font,
    // not their form's; one font also means one face to load.
    QApplication::setFont(classicFont());
}

}  // namespace formkit
