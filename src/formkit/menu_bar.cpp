// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/menu_bar.h"

#include <QAction>
#include <QMenuBar>

namespace formkit {

QMenuBar& attachMenuBar(QWidget& form) {
    if (auto* attached = form.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        return *attached;
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto* bar = new QMenuBar(&form);
    bar->setNativeMenuBar(false);  // the bar belongs to the window, on every desktop
    // An empty bar has no height of its own; one row of items gives it the height it
    // keeps when the menus are added.
    QAction probe(QStringLiteral("Probe"));
    bar->addAction(&probe);
    const int height = bar->sizeHint().height();
    bar->removeAction(&probe);
    bar->setGeometry(0, 0, form.width(), height);
    for (QWidget* control : controls) {
        if (!control->isWindow()) control->move(control->pos() + QPoint(0, height));
    }
    const QSize grown = form.size() + QSize(0, height);
    if (form.minimumSize() == form.maximumSize())
        form.setFixedSize(grown);
    else
        form.resize(grown);
    return *bar;
}

int clientAreaTop(const QWidget& form) {
    const auto* bar = form.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar ? bar->height() : 0;
}

}  // namespace formkit
