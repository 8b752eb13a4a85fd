// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The information box opened and closed many times from the help window:
// the memory the program holds does not grow with the number of openings.

#include "aboutbox.h"
#include "form2.h"
#include "helpalone.h"
#include "windowtesting.h"

#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count; g++ 12 ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes of the heap in use: what the allocator has handed out and not
// taken back (the sanitizer's allocator has its own count).
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

} // namespace

class TestAboutBoxMemory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urntest::applyProgramLook(); }
    void openedOneThousandTimes();
};

void TestAboutBoxMemory::openedOneThousandTimes()
{
    Form2 help;
    urntest::HelpAlone alone(help);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto *about = urntest::control<QPushButton>(help, "Command2");

    // Each opening is closed as soon as the box is shown.
    int openings = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget())) {
            if (box->isVisible() && QTest::qWaitForWindowExposed(box)) {
                ++openings;
                box->windowHandle()->close();
            }
        }
    });
    closer.start(0);
    auto open = [&](int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(about, Qt::LeftButton);
    };

    open(10);
    const qint64 afterTen = heapInUse();
    open(990);
    const qint64 afterThousand = heapInUse();
    QCOMPARE(openings, 1000);

    const qint64 growth = afterThousand - afterTen;
    qInfo("figure: heap after 10 openings %lld bytes, after 1000 %lld bytes, growth %lld bytes "
          "(pixmap cache limit %d KiB)",
        afterTen, afterThousand, growth, QPixmapCache::cacheLimit());
    QVERIFY2(growth < 1024 * 1024, qPrintable(QString::number(growth)));
}

QTEST_MAIN(TestAboutBoxMemory)
#include "tst_aboutboxmemory.moc"
