#include "captions.h"
#include "probability.h"

#include <QTest>

class CalcTest : public QObject {
    Q_OBJECT
private slots:
    void smoke() { QCOMPARE(QString::fromStdString(urn::ResultText(1.0 / 3, ",")), QStringLiteral("0,333333333333333")); }
};

QTEST_GUILESS_MAIN(CalcTest)
#include "tst_calc.moc"
