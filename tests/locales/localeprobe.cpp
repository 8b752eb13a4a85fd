// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Started by tst_locales once per locale, with LC_ALL naming it: the
// program's exercise window works one urn, and the probe writes the name of
// the toolkit's system locale and the texts of the five result boxes to
// standard output, one a line, in UTF-8 whatever the locale's own encoding.

#include "appearance.h"
#include "form1.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    appearance::applyToApplication(app);
    Form1 form;
    form.show();

    // Sections (1, 2), (3, 4), (5, 6): every result has a fractional part.
    const char *const inputs[][2] = {
        { "Text1", "1" },
        { "Text2", "2" },
        { "Text3", "3" },
        { "Text4", "4" },
        { "Text5", "5" },
        { "Text6", "6" },
    };
    for (const auto &[box, digit] : inputs)
        QTest::keyClicks(urntest::control<QLineEdit>(form, box), QString::fromLatin1(digit));
    for (const char *button : { "Command1", "Command2", "Command6", "Command4" })
        QTest::mouseClick(urntest::control<QPushButton>(form, button), Qt::LeftButton);

    QByteArray report = QLocale::system().name().toUtf8() + '\n';
    for (const char *box : { "Text7", "Text8", "Text9", "Text10", "Text14" })
        report += urntest::control<QLineEdit>(form, box)->text().toUtf8() + '\n';
    std::fwrite(report.constData(), 1, std::size_t(report.size()), stdout);
    return 0;
}
