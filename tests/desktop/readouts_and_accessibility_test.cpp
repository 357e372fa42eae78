// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader, and the readouts that show each
// slider's value in words beside it.
#include "desktop/PixelPicture.h"
#include "desktop/Unit1.h"
#include "core/window/window_layout.h"
#include "tests/desktop/shown_window.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

class ReadoutsAndAccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    QScrollBar* Slider(const char* name) const { return form->findChild<QScrollBar*>(QLatin1String(name)); }
    static QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // In the locale as it stands: the window takes its decimal separator
    // when it is made.
    void MakeWindow()
    {
        form = ShownWindow();
        QVERIFY(form);
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MakeWindow();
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
                     {"Button5", "Zurück"}, {"Shape1", "Target"}, {"Image1", "Magnete"},
                     // The status label's name is its text, and so is the info page's picture's (see
                     // theInfoPageIsReadAsItOpens).
                     {"Label5", "monoenergetisch"}};
        for (const auto& row : table)
            QTest::newRow(row.control) << QString::fromUtf8(row.control) << QString::fromUtf8(row.name);
    }
    void controlsHaveAccessibleNamesAndDescriptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = Accessible(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY2(accessible->text(QAccessible::Description).size() > 15, "says what the control does");
    }

    // A screen reader takes the outermost frame for the window: only the
    // window may be one, and it carries the program's name.
    void theWindowIsTheOnlyFrame()
    {
        QAccessibleInterface* window = Accessible(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Bahnwender"));
        for (const char* panel : {"Panel1", "Panel2", "Panel3"})
            QVERIFY2(Accessible(form->findChild<QWidget*>(QLatin1String(panel)))->role() == QAccessible::Grouping, panel);
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = Accessible(widget);
            QVERIFY2(!accessible || (accessible->role() != QAccessible::Window && accessible->role() != QAccessible::Border),
                     qPrintable(widget->objectName()));
        }
    }

    // A slider is a spin box to a screen reader: Orca reads a spin box's
    // text, its value in words, after every key, and a slider's value only
    // as a number (its position, in thousandths).
    void slidersAreNamedByTheirCaptionWhichIsTheirLabel()
    {
        for (const auto& pair : bahnwender::layout::sliderRoles) {
            auto* slider = form->findChild<QWidget*>(QLatin1String(pair.slider));
            auto* caption = form->findChild<QLabel*>(QLatin1String(pair.caption));
            QAccessibleInterface* accessible = Accessible(slider);
            QCOMPARE(accessible->role(), QAccessible::SpinBox);
            QCOMPARE(accessible->text(QAccessible::Name), caption->text());
            QCOMPARE(accessible->text(QAccessible::Description), caption->accessibleDescription()); // what it sets
            bool labelled = false;
            for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
                labelled |= other->object() == caption;
            QVERIFY2(labelled, pair.slider);
        }
    }

    // The readout beside each slider, its tooltip and what a screen reader
    // hears as its value are one text, and follow the slider.
    void readoutsTellTheValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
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
    void readoutsTellTheValues()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        MakeWindow();
        QScrollBar* bar = form->findChild<QScrollBar*>(slider);
        const QString before = bar->toolTip();
        bar->setValue(position);
        QString readoutName;
        for (const auto& pair : bahnwender::layout::sliderRoles)
            if (slider == QLatin1String(pair.slider))
                readoutName = QLatin1String(pair.readout);
        auto* readout = form->findChild<QLabel*>(readoutName);
        QCOMPARE(readout->text(), text);
        QVERIFY(readout->isVisible());
        QCOMPARE(bar->toolTip(), text);
        const QString heard = QString(text).replace(QLatin1String(": "), QLatin1String(" "));
        QCOMPARE(Accessible(bar)->text(QAccessible::Value), heard);
        QAccessibleTextInterface* spoken = Accessible(bar)->textInterface(); // what Orca reads of a spin box
        QVERIFY(spoken);
        QCOMPARE(spoken->text(0, spoken->characterCount()), heard);
        QCOMPARE(Accessible(bar)->valueInterface()->currentValue().toInt(), position);
        QVERIFY2(before != text, "the texts follow the slider");
    }

    void readoutsStartWithTheStartValues()
    {
        QCOMPARE(form->Control<QLabel>("Label8")->text(), QStringLiteral("B1 = 2,011, B2 = \u22122,011"));
        QCOMPARE(form->Control<QLabel>("Label10")->text(), QStringLiteral("B3 = 0,000"));
        QCOMPARE(form->Control<QLabel>("Label9")->text(), QStringLiteral("Geschwindigkeitsdispersion: 0,0 %"));
        QCOMPARE(form->Control<QLabel>("Label11")->text(), QStringLiteral("Oberkante des Targets: 300 px"));
        QCOMPARE(Slider("ScrollBar1")->toolTip(), form->Control<QLabel>("Label8")->text());
    }

    // The status label is a status bar whose name is its text. The result is
    // a notification, which Orca speaks when it is shown (the Orca test hears
    // it), named by its text without the colon a voice would say.
    void statusAndResultAreNamedByTheirText()
    {
        form->Control<QPushButton>("Button4")->click();
        QAccessibleInterface* status = Accessible(form->Control<QLabel>("Label5"));
        QAccessibleInterface* result = Accessible(form->Control<QLabel>("Label7"));
        QCOMPARE(status->role(), QAccessible::StatusBar);
        QCOMPARE(result->role(), QAccessible::Notification);
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Geschwindigkeitsdispersion: 4,0 %"));
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Im Target 5 von 5 Elektronen"));
        QCOMPARE(result->text(QAccessible::Description), QString()); // it would be read after every result
        QVERIFY2(form->Control<QLabel>("Label5")->accessibleName().isEmpty() && form->Control<QLabel>("Label7")->accessibleName().isEmpty(),
                 "a fixed name would keep Qt from reporting changes of the text");
        // The result is told once, by the notification, not again by the
        // button that asked for it.
        QCOMPARE(Accessible(form->Control<QPushButton>("Button4"))->text(QAccessible::Description),
                 QStringLiteral("Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen"));
        Slider("ScrollBar1")->setValue(0);
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Im Target 0 von 5 Elektronen"));
    }

    // What a run tells a screen reader through the focused slider has the
    // slider's new value in it, never the one before: the window describes
    // its controls once the model has made the run.
    void aRunTellsTheSlidersNewValue()
    {
        QStringList told;
        for (int position : {1, 2}) {
            Slider("ScrollBar5")->setValue(position);
            told << Accessible(Slider("ScrollBar5"))->text(QAccessible::Value);
        }
        QCOMPARE(told, (QStringList{QStringLiteral("B3 = 0,001"), QStringLiteral("B3 = 0,002")}));
    }

    // The page's picture is, to a screen reader, the page's text: a label in
    // a panel named after the page, whose labels Orca reads as the focus
    // moves onto the page. The heading ends its sentence, for a pause.
    void theInfoPageIsReadAsItOpens()
    {
        QAccessibleInterface* page = Accessible(form->Control("Image2"));
        QCOMPARE(page->role(), QAccessible::StaticText);
        const QString text = page->text(QAccessible::Name);
        QVERIFY(text.startsWith(QLatin1String("Bahnwender.\nBei medizinischen")));
        QVERIFY(text.contains(QLatin1String("achromatisch")));
        QVERIFY(text.contains(QStringLiteral("112,5\u00A0Grad")));
        QVERIFY(text.endsWith(QLatin1String("Alle enden im Target.")));
        QCOMPARE(page->text(QAccessible::Description), QString()); // the text once, not twice
        QCOMPARE(Accessible(form->Control("Panel3"))->text(QAccessible::Name), QStringLiteral("Erklärung"));
        QCOMPARE(Accessible(form->Control("Panel1"))->text(QAccessible::Name), QString());
        QCOMPARE(Accessible(form->Control("Image1"))->role(), QAccessible::Client); // a picture only to look at
    }

    // Every caption and readout fits its box, so none is cut off, in either
    // language.
    void textsFitTheirBoxes()
    {
        Slider("ScrollBar1")->setValue(3600); // the longest values
        Slider("ScrollBar2")->setValue(180);
        Slider("ScrollBar5")->setValue(8000);
        Slider("ScrollBar3")->setValue(400);
        form->Control<QPushButton>("Button4")->click();
        for (QLabel* label : {form->Control<QLabel>("Label1"), form->Control<QLabel>("Label2"), form->Control<QLabel>("Label3"), form->Control<QLabel>("Label4"), form->Control<QLabel>("Label7"), form->Control<QLabel>("Label8"), form->Control<QLabel>("Label9"),
                              form->Control<QLabel>("Label10"), form->Control<QLabel>("Label11"), form->Control<QLabel>("Label6")})
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName() + QLatin1String(": ") + label->text()));
    }
};

QTEST_MAIN(ReadoutsAndAccessibilityTest)
#include "readouts_and_accessibility_test.moc"
