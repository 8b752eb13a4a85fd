#pragma once

#include <QColor>
#include <QSize>

class QApplication;
class QString;
class QWidget;

// What both windows share about how the program looks, set up once.
namespace appearance {

// The colours of the windows' drawings. Like the rest of the windows'
// palette they are fixed: no desktop theme changes them.
inline const QColor kWindowFrame = Qt::black; // circle outlines
inline const QColor kWindowText = Qt::black; // partitions and rules
inline const QColor kAppWorkspace = QColor(0xAB, 0xAB, 0xAB); // dashed panel edges

// Loads the toolkit's Russian texts, and sets the style, palette, default
// font and window icon of the application.
void applyToApplication(QApplication &app);

// A fixed-size top-level window: client area of the given size, fixed
// border, minimise and close buttons but no maximise button.
void setUpFixedWindow(
    QWidget *window, const QString &title, QSize clientSize, const QColor &background);

// Places a window that is not yet shown in the middle of its screen.
void centreOnScreen(QWidget *window);

} // namespace appearance
