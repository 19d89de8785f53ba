/*
 * Checks how the application picks its start language, derives a display locale from it and
 * persists the user's choice. The table-driven tests call static functions of MyApp with plain
 * strings, while the last two tests work on real services from one TestComposition. That
 * composition lives for the whole run, so a value stored by one test is still there for the next,
 * and a test that depends on a stored code has to set it first.
 */
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/localization/localization_bloc.h"
#include "support/test_composition.h"
#include "ui/shell/my_app.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestMyApp : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestComposition> m_app;

    StorageRepository& storage() { return m_app->services().storage; }

private Q_SLOTS:
    void initTestCase() { m_app = std::make_unique<TestComposition>(); }
    void cleanupTestCase() { m_app.reset(); }

    // Qt Test pairs this table with initialLanguage() by the _data suffix, running it once per
    // row. A stored code beats the system language; with nothing stored, "ja" gives an empty
    // result, whereas an empty system language falls back to "en".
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
        QCOMPARE(MyApp::chooseInitialLanguage(stored, system), initial);
    }

    // The selected code takes precedence over the initial one, so "pt_br" with "de" gives "pt_BR".
    // Plain "pt" expands to "pt_PT", and two empty inputs stay empty.
    void displayLocale_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("locale");
        QTest::newRow("initial German") << ""
                                        << "de"
                                        << "de";
        QTest::newRow("chosen Brazilian") << "pt_br"
                                          << "de"
                                          << "pt_BR";
        QTest::newRow("chosen upper-case") << "pt_BR"
                                           << ""
                                           << "pt_BR";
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
        QCOMPARE(MyApp::displayLocaleFor(selected, initial), locale);
    }

    void supportedCodes() {
        QCOMPARE(MyApp::supportedLanguageCodes().size(), 25);
        QCOMPARE(MyApp::supportedLanguageCodes().first(), QStringLiteral("ar"));
        QCOMPARE(MyApp::supportedLanguageCodes().last(), QStringLiteral("zh"));
    }

    void selectingALanguageStoresItLowerCased() {
        LocalizationBloc bloc(storage());
        QList<LocalizationState> states;
        connect(&bloc, &BlocBase::changed, this, [&] { states << bloc.state(); });
        // Blocks until the coroutine finishes, so both state changes are recorded before the
        // comparisons.
        QCoro::waitFor(bloc.selectLanguage(QStringLiteral("pt_BR")));
        // A failed QCOMPARE returns from the test, which keeps the indexing below within bounds.
        QCOMPARE(states.size(), 2);
        QCOMPARE(states[0].status, LocalizationProcessStatus::SELECT);
        // The first state announces the selection while its code is still empty; the lower-cased
        // code arrives with SELECTED.
        QCOMPARE(states[0].selectedCode, QString());
        QCOMPARE(states[1].status, LocalizationProcessStatus::SELECTED);
        QCOMPARE(states[1].selectedCode, QStringLiteral("pt_br"));
        QCOMPARE(storage().getCoreData(StorageKeys::languageCode), QStringLiteral("pt_br"));
    }

    void firstStartStoresTheInitialCode() {
        // Clears the "pt_br" left in the shared storage by the previous test, to imitate a first
        // start.
        storage().saveCoreData(StorageKeys::languageCode, QString());
        MyApp app(m_app->services());
        QCOMPARE(storage().getCoreData(StorageKeys::languageCode), app.initialLanguageCode());
        // A second instance must pick up the stored "sv" instead of choosing again.
        storage().saveCoreData(StorageKeys::languageCode, QStringLiteral("sv"));
        MyApp again(m_app->services());
        QCOMPARE(again.initialLanguageCode(), QStringLiteral("sv"));
        QCOMPARE(again.displayLocaleName(), QStringLiteral("sv"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMyApp)
#include "test_my_app.moc"
