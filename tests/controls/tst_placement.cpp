// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window's frame is kept on the screen's available area, and the
// main window's way of moving left when it widens and back when it narrows,
// on the offscreen screen (tests/desktop/placement.py does it on X11).

#include "placement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void keptOn_data();
    void keptOn();
    void widenedAndNarrowed();
};

void TestPlacement::keptOn_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("kept");

    // An available area below a 24-pixel panel.
    const QRect available(0, 24, 640, 456);
    QTest::newRow("inside, stays") << available << QRect(100, 100, 314, 298) << QPoint(100, 100);
    QTest::newRow("past the right edge, just enough left")
        << available << QRect(163, 100, 512, 298) << QPoint(128, 100);
    QTest::newRow("past the bottom, up")
        << available << QRect(10, 300, 314, 298) << QPoint(10, 182);
    QTest::newRow("title bar above the area, down")
        << available << QRect(10, 0, 314, 298) << QPoint(10, 24);
    QTest::newRow("left of the area, right")
        << available << QRect(-50, 100, 314, 298) << QPoint(0, 100);
    QTest::newRow("wider and taller than the area, top-left corner on it")
        << available << QRect(6, -58, 1024, 596) << QPoint(0, 24);
    QTest::newRow("a second screen to the right")
        << QRect(1280, 0, 640, 480) << QRect(1700, 50, 512, 298) << QPoint(1408, 50);
}

void TestPlacement::keptOn()
{
    QFETCH(QRect, available);
    QFETCH(QRect, frame);
    QFETCH(QPoint, kept);
    QCOMPARE(placement::keptOn(available, frame), kept);
}

void TestPlacement::widenedAndNarrowed()
{
    QWidget window;
    window.setFixedSize(314, 298);
    placement::centreAndKeepOnScreen(&window);
    const QRect available = window.screen()->availableGeometry();
    // Placed near the right edge, as a user may have dragged it.
    const QPoint start(available.right() + 1 - 314 - 20, available.top() + 30);
    window.move(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (int round = 0; round < 3; ++round) {
        window.setFixedSize(512, 298);
        QCOMPARE(window.frameGeometry().right(), available.right());
        QCOMPARE(window.pos().y(), start.y());
        window.setFixedSize(314, 298);
        QCOMPARE(window.pos(), start);
    }
    // Narrowed without having moved: it stays.
    window.move(available.topLeft() + QPoint(10, 10));
    window.setFixedSize(200, 298);
    QCOMPARE(window.pos(), available.topLeft() + QPoint(10, 10));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
