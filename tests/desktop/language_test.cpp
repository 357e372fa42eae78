// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translators: the English catalogue is compiled in, and the
// core's texts come through the same translators as the window's own.
// (Which language the user gets is the core's choice, tested there.)
#include "desktop/Language.h"
#include "desktop/QtTranslator.h"

#include <QCoreApplication>
#include <QTest>

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void englishCatalogueIsCompiledIn()
    {
        const QtTranslator qt;
        const auto translator = [&qt](const char* scope, const char* source) { return QString::fromStdString(qt.Translate(scope, source)); };
        QCOMPARE(QCoreApplication::translate("Window", "Beispiel"), QStringLiteral("Beispiel"));
        QCOMPARE(translator("Status", "Im Target: %1 von %2 Elektronen"), QStringLiteral("Im Target: %1 von %2 Elektronen"));
        InstallTranslations(*QCoreApplication::instance(), Language::English);
        QCOMPARE(QCoreApplication::translate("Window", "Beispiel"), QStringLiteral("Example"));
        QCOMPARE(QCoreApplication::translate("Status", "Im Target: %1 von %2 Elektronen"), QStringLiteral("On target: %1 of %2 electrons"));
        QCOMPARE(translator("Status", "Im Target: %1 von %2 Elektronen"), QStringLiteral("On target: %1 of %2 electrons"));
        // Past ASCII both ways: German in, UTF-8 out.
        QCOMPARE(translator("Window", "Zurück"), QStringLiteral("Back"));
        QCOMPARE(translator("Window", "nicht übersetzt"), QStringLiteral("nicht übersetzt"));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
