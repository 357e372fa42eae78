// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks, chosen from the user's interface
// languages, and that the English catalogue is compiled in.
#include "desktop/Language.h"

#include <QCoreApplication>
#include <QTest>

Q_DECLARE_METATYPE(Language)

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void chosenFromTheFirstLanguageTheProgramHas_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << Language::English;
        QTest::newRow("German first") << QStringList{"de-DE", "en-US"} << Language::German;
        QTest::newRow("French, then English") << QStringList{"fr-FR", "fr", "en-US"} << Language::English;
        QTest::newRow("French, then German") << QStringList{"fr", "de-AT", "en"} << Language::German;
        QTest::newRow("neither") << QStringList{"fr-FR", "it"} << Language::German;
        QTest::newRow("C locale") << QStringList{"C"} << Language::German;
        QTest::newRow("none at all") << QStringList{} << Language::German;
        QTest::newRow("underscore form") << QStringList{"en_US"} << Language::English;
        QTest::newRow("not a prefix match") << QStringList{"ene", "de"} << Language::German;
    }
    void chosenFromTheFirstLanguageTheProgramHas()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, expected);
        QCOMPARE(ChooseLanguage(uiLanguages), expected);
    }

    void englishCatalogueIsCompiledIn()
    {
        QCOMPARE(QCoreApplication::translate("Window", "Beispiel"), QStringLiteral("Beispiel"));
        InstallTranslations(*QCoreApplication::instance(), Language::English);
        QCOMPARE(QCoreApplication::translate("Window", "Beispiel"), QStringLiteral("Example"));
        QCOMPARE(QCoreApplication::translate("Status", "Im Target: %1 von %2 Elektronen"), QStringLiteral("On target: %1 of %2 electrons"));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
