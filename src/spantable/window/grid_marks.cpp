// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/grid_marks.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "formkit/field_marks.h"

namespace spantable {

namespace {

// Keeps a warning in an item's own data and frames the cells and column heads that carry one.
// putWarning stores the text under this role, and the delegate and the header read it back at each
// painting, so all of them must use the same role. drawWarningsOn installs both painters on the
// grid.
constexpr int kWarningRole = Qt::UserRole + 1;

void drawMark(QPainter& painter, const QRect& area) {
    formkit::FieldMark mark;
    mark.warning = true;
    // The painter is shared with the cells drawn next, which would otherwise inherit this pen.
    painter.save();
    painter.setPen(QPen(formkit::markColour(mark), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen, 2 wide, is centred on the outline: in an area 100 wide the outline runs from 1 to
    // 99 and the stroke from 0 to 100, off the neighbours.
    painter.drawRect(area.adjusted(1, 1, -1, -1));
    painter.restore();
}

class MarkedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The ordinary cell comes first, or its background would cover the frame.
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(kWarningRole).toString().isEmpty()) drawMark(*painter, option.rect);
    }
};

class MarkedHeads : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        QHeaderView::paintSection(painter, rect, section);
        if (!model()->headerData(section, orientation(), kWarningRole).toString().isEmpty())
            drawMark(*painter, rect);
    }
};

}  // namespace

void putWarning(QTableWidgetItem& item, const QString& warning) {
    item.setData(kWarningRole, warning);
    item.setToolTip(warning);
}

QString warningOf(const QTableWidgetItem& item) { return item.data(kWarningRole).toString(); }

void drawWarningsOn(QTableWidget& grid) {
    // The grid does not take ownership of a delegate; being its parent is what deletes it.
    grid.setItemDelegate(new MarkedCells(&grid));
    // This replaces the header object, so settings made on the earlier one are lost.
    grid.setHorizontalHeader(new MarkedHeads(Qt::Horizontal, &grid));
}

}  // namespace spantable
