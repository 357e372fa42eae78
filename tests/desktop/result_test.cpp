// SPDX-License-Identifier: GPL-3.0-or-later
// After every run the window says in words how many of the five electrons
// reached the target.
#include "desktop/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Moves the sliders of a real window and compares the German sentence in Label7 with the number of
// hits expected. Each test function, and each row of the data-driven one, gets a fresh window from
// init(), so no slider position or earlier result carries over. One test sets four sliders and
// then presses Button1; the other starts from Button4 and moves a single slider, with no press in
// between.
class ResultTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void sayedAfterEveryRun_data()
    {
        // A row's values fill the columns in this order, and QFETCH looks them up by name and
        // type, so a change here needs the same change in the test function.
        QTest::addColumn<int>("fieldB1");
        QTest::addColumn<int>("fieldB3");
        QTest::addColumn<int>("dispersion");
        QTest::addColumn<int>("targetTop");
        QTest::addColumn<int>("onTarget");
        QTest::newRow("example, target at the top") << 1363 << 5355 << 120 << 200 << 5;
        QTest::newRow("example, target in the middle") << 1363 << 5355 << 120 << 300 << 5;
        QTest::newRow("example, target at the bottom") << 1363 << 5355 << 120 << 400 << 5;
        QTest::newRow("start settings") << 2011 << 0 << 0 << 300 << 0;
        QTest::newRow("third field too strong") << 1363 << 6800 << 120 << 300 << 3;
        QTest::newRow("too strong, wide spread") << 1363 << 6850 << 180 << 300 << 1;
        QTest::newRow("no fields") << 0 << 0 << 90 << 300 << 0;
    }
    void sayedAfterEveryRun()
    {
        QFETCH(int, fieldB1);
        QFETCH(int, fieldB3);
        QFETCH(int, dispersion);
        QFETCH(int, targetTop);
        QFETCH(int, onTarget);
        QCOMPARE(form->Label7->text(), QString()); // nothing to say before the first run
        form->ScrollBar3->setValue(targetTop);
        form->ScrollBar1->setValue(fieldB1);
        form->ScrollBar5->setValue(fieldB3);
        form->ScrollBar2->setValue(dispersion);
        // setValue() signals nothing when a slider already holds the value, as it may in the row
        // "start settings", so the press is what makes sure of a run.
        form->Button1->click();
        QCOMPARE(form->Label7->text(), QStringLiteral("Im Target: %1 von 5 Elektronen").arg(onTarget));
        QVERIFY(form->Label7->isVisible());
    }

    // Every slider change is a run, so the result follows a drag.
    void followsEverySliderChange()
    {
        form->Button4->click();
        QCOMPARE(form->Label7->text(), QStringLiteral("Im Target: 5 von 5 Elektronen"));
        form->ScrollBar5->setValue(6850);
        QCOMPARE(form->Label7->text(), QStringLiteral("Im Target: 2 von 5 Elektronen"));
        form->ScrollBar5->setValue(0);
        QCOMPARE(form->Label7->text(), QStringLiteral("Im Target: 0 von 5 Elektronen"));
    }
};

QTEST_MAIN(ResultTest)
#include "result_test.moc"
