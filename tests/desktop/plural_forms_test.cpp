// SPDX-License-Identifier: GPL-3.0-or-later
// The core chooses a counted text's form as Qt's translators do, in every
// language the program speaks: the web page, which has no Qt, says "2
// próby" and "5 prób" just where the desktop does. Qt's choice is read from
// catalogues made for this test, each of whose forms names its own index.
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

class PluralFormsTest : public QObject {
    Q_OBJECT

private slots:
    void qtAndTheCoreChooseTheSameForm_data()
    {
        QTest::addColumn<int>("language");
        for (const bahnwender::LanguageInfo& info : bahnwender::languages)
            QTest::newRow(info.code) << int(info.language);
    }

    void qtAndTheCoreChooseTheSameForm()
    {
        QFETCH(int, language);
        const auto& info = bahnwender::InfoOf(bahnwender::Language(language));
        QTranslator qt;
        QVERIFY2(qt.load(QStringLiteral("forms_") + QLatin1String(info.code), QStringLiteral(":/plural_forms")), info.code);
        for (int count = 0; count <= 1000; ++count) {
            const QString form = qt.translate("Forms", "%n", nullptr, count);
            QCOMPARE(form, QStringLiteral("form%1").arg(bahnwender::PluralForm(bahnwender::Language(language), count)));
        }
    }
};

QTEST_GUILESS_MAIN(PluralFormsTest)
#include "plural_forms_test.moc"
