#pragma once

#include <QWidget>

// The help window. It hides itself and asks for the main window when the
// user presses "Назад" or closes it through its frame.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

signals:
    // Emitted after the window has hidden itself.
    void backRequested();
};
