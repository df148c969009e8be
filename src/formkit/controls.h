#pragma once

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

// Controls with the events the forms are written against.
namespace formkit {

// An option button whose `selected` event is raised whenever it becomes
// selected, by the user or by code (setChecked(true)), and also when the user
// clicks it while it is already selected. Clearing it raises nothing.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);
signals:
    void selected();

private:
    bool checkedWhenPressed_ = false;
};

// A single-selection list box whose `picked` event is raised once for each
// selection by the user, mouse or keyboard, a click on the row that is already
// selected included. Setting the current row from code raises nothing; pick()
// is the user's selection, for tests and the batch tools.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    // Selects the row and raises `picked`; a row out of range does nothing.
    void pick(int row);
signals:
    void picked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressedOnRow_ = false;
};

// A label with a click event, raised when the mouse button is released over it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace formkit
