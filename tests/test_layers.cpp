/*
 * Enforces which source folder may include from which. wrongIncludes walks a tree, takes the first
 * folder of each path as its layer and checks the quoted includes against the table in mayInclude.
 * The function is first tried on one-file temporary trees with known answers, then run on the real
 * source tree, where it must find nothing.
 */
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The folders under src/ and the folders each may include from: only those below it.
const QHash<QString, QSet<QString>>& mayInclude() {
    // A folder has to list itself to include its own headers. data and player may both use core
    // but not each other, and cli may use neither state nor ui.
    static const QHash<QString, QSet<QString>> rules{
        {"core", {"core"}},
        {"data", {"core", "data"}},
        {"player", {"core", "player"}},
        {"state", {"core", "data", "player", "state"}},
        {"ui", {"core", "data", "player", "state", "ui"}},
        {"app", {"core", "data", "player", "state", "ui", "app"}},
        {"cli", {"core", "data", "player", "cli"}},
    };
    return rules;
}

// Every quoted include under `src` that names a layer its own layer may not include, as
// "file -> include"; an include without a folder is one too, since it hides its layer.
QStringList wrongIncludes(const QString& src) {
    // Only quoted includes are matched, so <QString> and other system headers are passed over. The
    // multiline option lets ^ match at the start of each line instead of only at the start of the
    // text.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Drops the root and the slash after it, leaving for example "state/a.cpp", whose first
        // section "state" is the layer. src must therefore come without a closing slash.
        const QString relative = path.mid(src.size() + 1);
        const QString layer = relative.section(u'/', 0, 0);
        // Files directly under src, or in a folder without a rule, are not checked.
        if (!mayInclude().contains(layer))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // An unreadable file is reported as a finding, so that it cannot pass unchecked.
            found << relative + QStringLiteral(" -> (unreadable)");
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (QRegularExpressionMatchIterator includes = include.globalMatch(text); includes.hasNext();) {
            const QString target = includes.next().captured(1);
            const QString targetLayer = target.section(u'/', 0, 0);
            // Names made by moc have no folder by nature and would otherwise be reported as bare
            // names.
            const bool generated =
                target.endsWith(QLatin1String(".moc")) || target.startsWith(QLatin1String("moc_"));
            if (generated)
                continue;
            // For "b.h" the first section is the name itself and says nothing of a layer, so the
            // missing slash is tested on its own.
            if (!target.contains(u'/') || !mayInclude()[layer].contains(targetLayer))
                found << relative + QStringLiteral(" -> ") + target;
        }
    }
    return found;
}

} // namespace

class TestLayers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The check on a small tree: what runs upward or hides its layer is found, the rest is not.
    void wrongIncludesAreFound_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("state reads data") << "state/a.cpp"
                                          << "data/records/b.h" << false;
        QTest::newRow("ui reads state") << "ui/live/a.h"
                                        << "state/models/b.h" << false;
        QTest::newRow("same layer") << "core/net/a.cpp"
                                    << "core/json/b.h" << false;
        QTest::newRow("generated moc") << "ui/a.cpp"
                                       << "a.moc" << false;
        QTest::newRow("state reads ui") << "state/a.cpp"
                                        << "ui/shell/app_shell.h" << true;
        QTest::newRow("data reads state") << "data/content/a.cpp"
                                          << "state/content/b.h" << true;
        QTest::newRow("player reads data") << "player/a.cpp"
                                           << "data/records/b.h" << true;
        QTest::newRow("cli reads ui") << "cli/main.cpp"
                                      << "ui/controls/b.h" << true;
        QTest::newRow("bare name") << "data/a.cpp"
                                   << "b.h" << true;
    }
    void wrongIncludesAreFound() {
        QFETCH(QString, file);
        QFETCH(QString, include);
        QFETCH(bool, wrong);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile source(path);
        QVERIFY(source.open(QIODevice::WriteOnly));
        // The angle-bracket include stands in each sample as well and must never count as a
        // finding.
        source.write("#pragma once\n\n#include <QString>\n#include \"" + include.toUtf8() + "\"\n");
        source.close();
        // Each tree holds a single file with a single quoted include, so an empty result and a
        // permitted include mean the same.
        QCOMPARE(wrongIncludes(root.path()).isEmpty(), !wrong);
    }

    // Each folder includes only the layers below it, so no folder-level circle can form.
    void theTreeKeepsItsLayers() {
        const QString src = QStringLiteral(VEXORA_SOURCE_DIR "/src");
        // Iterating a folder that does not exist yields no files and thus no findings; this check
        // keeps a wrong path from passing the test.
        QVERIFY(QFileInfo(src + QStringLiteral("/core")).isDir());
        const QStringList wrong = wrongIncludes(src);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "test_layers.moc"
