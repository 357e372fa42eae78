// What the window tells a screen reader and what its sliders' tooltips say.
#include "desktop/Unit1.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

class ReadoutsAndAccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    QScrollBar* Slider(const char* name) const { return form->findChild<QScrollBar*>(QLatin1String(name)); }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void controlsHaveAccessibleNamesAndDescriptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const struct {
            const char* control;
            const char* name;
        } table[] = {{"ScrollBar1", "Magnetfeld B1, B2"}, {"ScrollBar2", "Dispersion der Geschwindigkeit"},
                     {"ScrollBar3", "Position des Targets"}, {"ScrollBar5", "Magnetfeld B3"},
                     {"Button1", "Start"}, {"Button4", "Beispiel"}, {"Button2", "Info"}, {"Button3", "Ende"},
                     {"Button5", "Zurück"}, {"Shape1", "Target"}, {"Label5", "Status"}};
        for (const auto& row : table)
            QTest::newRow(row.control) << QString::fromUtf8(row.control) << QString::fromUtf8(row.name);
    }
    void controlsHaveAccessibleNamesAndDescriptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY2(accessible->text(QAccessible::Description).size() > 10, "says what the control does");
    }

    void slidersReportTheirValueToAssistiveTechnology()
    {
        Slider("ScrollBar1")->setValue(1363);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Slider("ScrollBar1"));
        QVERIFY(accessible->valueInterface());
        QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 1363);
    }

    void tooltipsTellTheValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("tooltip");
        const QLocale german(QLocale::German, QLocale::Germany), english(QLocale::English, QLocale::UnitedStates);
        const QString minus = QStringLiteral("\u2212");
        QTest::newRow("de B1") << german << "ScrollBar1" << 1363 << "B1 = 1,363, B2 = " + minus + "1,363";
        QTest::newRow("en B1") << english << "ScrollBar1" << 1363 << "B1 = 1.363, B2 = " + minus + "1.363";
        QTest::newRow("de B1 off") << german << "ScrollBar1" << 0 << "B1 = 0,000, B2 = 0,000";
        QTest::newRow("de B1 end") << german << "ScrollBar1" << 3600 << "B1 = 3,600, B2 = " + minus + "3,600";
        QTest::newRow("de B3") << german << "ScrollBar5" << 5355 << "B3 = 5,355";
        QTest::newRow("en B3") << english << "ScrollBar5" << 8000 << "B3 = 8.000";
        QTest::newRow("de dispersion") << german << "ScrollBar2" << 120 << "Geschwindigkeitsdispersion: 4,0 %";
        QTest::newRow("en dispersion") << english << "ScrollBar2" << 3 << "Geschwindigkeitsdispersion: 0.1 %";
        QTest::newRow("target top") << german << "ScrollBar3" << 200 << "Oberkante des Targets: 200 px";
    }
    void tooltipsTellTheValues()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, tooltip);
        QLocale::setDefault(locale);
        QScrollBar* bar = form->findChild<QScrollBar*>(slider);
        const QString before = bar->toolTip();
        bar->setValue(position);
        QCOMPARE(bar->toolTip(), tooltip);
        QVERIFY2(before != tooltip, "the tooltip follows the slider");
    }

    void tooltipsStartWithTheStartValues()
    {
        QCOMPARE(Slider("ScrollBar1")->toolTip(), QStringLiteral("B1 = 2,011, B2 = \u22122,011"));
        QCOMPARE(Slider("ScrollBar5")->toolTip(), QStringLiteral("B3 = 0,000"));
        QCOMPARE(Slider("ScrollBar2")->toolTip(), QStringLiteral("Geschwindigkeitsdispersion: 0,0 %"));
        QCOMPARE(Slider("ScrollBar3")->toolTip(), QStringLiteral("Oberkante des Targets: 300 px"));
    }
};

QTEST_MAIN(ReadoutsAndAccessibilityTest)
#include "readouts_and_accessibility_test.moc"
