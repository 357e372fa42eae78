// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the language the user's environment asks for, chosen as the
// program does at start-up: run with BAHNWENDER_EXPECTED_LANGUAGE=en under
// an English locale, and =de under the C locale (there on a desktop without
// fonts of its own).
#include "desktop/Language.h"
#include "desktop/PixelPicture.h"
#include "desktop/Unit1.h"
#include "tests/desktop/shown_window.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private:
    bool english = qEnvironmentVariable("BAHNWENDER_EXPECTED_LANGUAGE") == QLatin1String("en");
    std::unique_ptr<TForm1> form;

    QString Expected(const char* german, const char* inEnglish) const
    {
        return QString::fromUtf8(english ? inEnglish : german);
    }

private slots:
    void initTestCase()
    {
        InstallTranslations(*qApp, UserLanguage());
        QCOMPARE(CurrentLanguage(), english ? Language::English : Language::German);
    }
    void init()
    {
        form = ShownWindow();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void captionsAndButtons()
    {
        QCOMPARE(form->Control<QLabel>("Label1")->text(), Expected("Magnetfeld B1, B2", "Field B1, B2"));
        QCOMPARE(form->Control<QLabel>("Label2")->text(), Expected("Dispersion der Geschwindigkeit", "Speed dispersion"));
        QCOMPARE(form->Control<QPushButton>("Button4")->text(), Expected("Beispiel", "Example"));
        QCOMPARE(form->Control<QPushButton>("Button3")->text(), Expected("Ende", "Quit"));
        QCOMPARE(form->Control<QPushButton>("Button5")->text(), Expected("Zurück", "Back"));
        QCOMPARE(form->Control<QLabel>("Label3")->accessibleDescription(),
                 Expected("Stärke des Magnetfelds im dritten Magneten. Bild auf und Bild ab verstellen in großen Schritten, "
                          "mit Umschalt um ein Zehntel des Bereichs",
                          "Strength of the magnetic field in the third magnet. Page Up and Page Down move it in large steps, "
                          "with Shift by a tenth of its range"));
    }

    // The numbers take the locale's separator: "." in English, and under C.
    void statusResultAndReadouts()
    {
        form->Control<QPushButton>("Button4")->click();
        QCOMPARE(form->Control<QLabel>("Label5")->text(), Expected("Geschwindigkeitsdispersion: 4.0 %", "Speed dispersion: 4.0 %"));
        QCOMPARE(form->Control<QLabel>("Label7")->text(), Expected("Im Target: 5 von 5 Elektronen", "On target: 5 of 5 electrons"));
        QCOMPARE(form->Control<QLabel>("Label10")->text(), QStringLiteral("B3 = 5.355"));
        QCOMPARE(form->Control<QLabel>("Label11")->text(), Expected("Oberkante des Targets: 300 px", "Top edge of the target: 300 px"));
        form->Control<QScrollBar>("ScrollBar2")->setValue(0);
        QCOMPARE(form->Control<QLabel>("Label5")->text(), Expected("monoenergetisch", "monoenergetic"));
    }

    void theInfoPageSpeaksTheLanguage()
    {
        const QString text = form->Control("Image2")->accessibleDescription();
        QVERIFY(text.contains(Expected("achromatisch", "achromatic")));
        // The picture is the language's own: its top left corner holds text
        // in one and not the other.
        const QImage german = QImage(QStringLiteral(":/info.png")).convertToFormat(QImage::Format_RGB32);
        const QImage translated = QImage(QStringLiteral(":/info_en.png")).convertToFormat(QImage::Format_RGB32);
        const QImage shown = form->Control("Image2")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, english ? translated : german);
    }

    // Qt's own texts, such as a scroll bar's context menu, in the same language.
    void qtsOwnTextsToo()
    {
        QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), Expected("Hierher scrollen", "Scroll here"));
    }

    // The window's font is the one it carries, whatever the desktop has.
    void textsFitTheirBoxes()
    {
        QCOMPARE(QFontInfo(form->Control<QLabel>("Label1")->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(form->Control<QPushButton>("Button1")->font()).family(), QStringLiteral("Liberation Sans"));
        form->Control<QScrollBar>("ScrollBar1")->setValue(3600);
        form->Control<QScrollBar>("ScrollBar2")->setValue(180);
        form->Control<QScrollBar>("ScrollBar5")->setValue(8000);
        form->Control<QScrollBar>("ScrollBar3")->setValue(400);
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->isVisible())
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName() + QLatin1String(": ") + label->text()));
        for (QPushButton* button : form->findChildren<QPushButton*>())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(), qPrintable(button->text()));
    }
};

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
