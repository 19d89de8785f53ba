/*
 * Checks how the interface language is chosen, stored and turned into a locale name. The
 * table-driven tests call static functions of AppShell with plain strings, while the later ones
 * run a LocalizationStore and fresh AppShell objects over the storage of one shared
 * TestComposition. That storage keeps its contents from test to test, so a test that needs a
 * certain stored code has to write it first.
 */
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/localization/localization_store.h"
#include "support/test_composition.h"
#include "ui/shell/app_shell.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestAppShell : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestComposition> m_app;

    StorageRepository& storage() { return m_app->services().storage; }

private Q_SLOTS:
    void initTestCase() { m_app = std::make_unique<TestComposition>(); }
    void cleanupTestCase() { m_app.reset(); }

    void initialLanguage_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("initial");
        QTest::newRow("stored wins") << "pt_br"
                                     << "de"
                                     << "pt_br";
        QTest::newRow("German system") << ""
                                       << "de"
                                       << "de";
        QTest::newRow("Portuguese system") << ""
                                           << "pt"
                                           << "pt";
        // A system language that is known but not offered gives an empty code, unlike the next
        // row, where no system language is known and English is the answer.
        QTest::newRow("unsupported system") << ""
                                            << "ja"
                                            << "";
        QTest::newRow("unreadable system") << ""
                                           << ""
                                           << "en";
    }
    void initialLanguage() {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QString, initial);
        QCOMPARE(AppShell::chooseInitialLanguage(stored, system), initial);
    }

    void displayLocale_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("locale");
        QTest::newRow("initial German") << ""
                                        << "de"
                                        << "de";
        // A selected code wins over the initial one, and its lower-case stored form comes back
        // with the region in capitals.
        QTest::newRow("chosen Brazilian") << "pt_br"
                                          << "de"
                                          << "pt_BR";
        QTest::newRow("chosen upper-case") << "pt_BR"
                                           << ""
                                           << "pt_BR";
        // Plain "pt" gains a region, while "de" above stays bare.
        QTest::newRow("Portugal") << ""
                                  << "pt"
                                  << "pt_PT";
        QTest::newRow("nothing known") << ""
                                       << ""
                                       << "";
    }
    void displayLocale() {
        QFETCH(QString, selected);
        QFETCH(QString, initial);
        QFETCH(QString, locale);
        QCOMPARE(AppShell::displayLocaleFor(selected, initial), locale);
    }

    void supportedCodes() {
        // Adding or removing a language changes this count; the two checks below pin the ends of
        // the list.
        QCOMPARE(AppShell::supportedLanguageCodes().size(), 25);
        QCOMPARE(AppShell::supportedLanguageCodes().first(), QStringLiteral("ar"));
        QCOMPARE(AppShell::supportedLanguageCodes().last(), QStringLiteral("zh"));
    }

    void selectingALanguageStoresItLowerCased() {
        LocalizationStore store(storage());
        QStringList published;
        // The code is on disk before anyone hears of it.
        connect(&store, &LocalizationStore::selectedCodeChanged, this, [&] {
            published << store.selectedCode();
            // A failure here leaves just the lambda but is still recorded against the test.
            QCOMPARE(storage().getCoreData(StorageKeys::languageCode), store.selectedCode());
        });
        store.selectLanguage(QStringLiteral("pt_BR"));
        QCOMPARE(published, QStringList{QStringLiteral("pt_br")});
        QCOMPARE(storage().getCoreData(StorageKeys::languageCode), QStringLiteral("pt_br"));
        // The same language again publishes nothing new.
        store.selectLanguage(QStringLiteral("PT_br"));
        QCOMPARE(published.size(), 1);
    }

    void firstStartStoresTheInitialCode() {
        // Clears the code the previous test stored, so the next shell sees a first start.
        storage().saveCoreData(StorageKeys::languageCode, QString());
        AppShell app(m_app->services());
        // Compared with the shell's own answer because the initial code can depend on the
        // machine's language.
        QCOMPARE(storage().getCoreData(StorageKeys::languageCode), app.initialLanguageCode());
        storage().saveCoreData(StorageKeys::languageCode, QStringLiteral("sv"));
        // A second shell is needed to see the stored code picked up at construction.
        AppShell again(m_app->services());
        QCOMPARE(again.initialLanguageCode(), QStringLiteral("sv"));
        QCOMPARE(again.displayLocaleName(), QStringLiteral("sv"));
    }
};

QTEST_MAIN(TestAppShell)
#include "test_app_shell.moc"
