// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's own texts that a user meets in this program are Russian:
// the text boxes' context menu and the message box's button. They come from
// the translation embedded in the program, whatever the system's language
// (CTest runs this under LC_ALL=C).

#include "appearance.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <memory>

class TestToolkitTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void translationIsEmbedded();
    void textBoxContextMenu();
    void messageBoxButton();
};

namespace {

// An action's text as shown: without its mnemonic marker and shortcut.
QString shownText(const QAction *action)
{
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

} // namespace

void TestToolkitTexts::initTestCase()
{
    appearance::applyToApplication(*qApp);
}

void TestToolkitTexts::translationIsEmbedded()
{
    QVERIFY(QFile::exists(QStringLiteral(":/translations/qtbase_ru.qm")));
}

void TestToolkitTexts::textBoxContextMenu()
{
    QLineEdit box;
    box.setText(QStringLiteral("2"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << shownText(action);
    }
    QCOMPARE(texts,
        QStringList({ QStringLiteral("Отменить действие"), QStringLiteral("Повторить действие"),
            QStringLiteral("Вырезать"), QStringLiteral("Копировать"), QStringLiteral("Вставить"),
            QStringLiteral("Удалить"), QStringLiteral("Выделить всё") }));
}

void TestToolkitTexts::messageBoxButton()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("О программе"),
        QStringLiteral("Разработчик"), QMessageBox::Ok);
    // Cyrillic О and К, as Russian desktops write it.
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("ОК"));
}

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkittexts.moc"
