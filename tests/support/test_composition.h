#pragma once

#include "app/app_composition.h"

#include <QCoroTask>
#include <QHash>
#include <QTemporaryDir>

// The program's own object graph over a fresh temporary folder, with the configuration given
// and the core box open: what a test uses when the real services add something.
class TestComposition {
public:
    explicit TestComposition(QHash<QString, QString> configuration = {}, AppConfiguration::Run run = {})
        : m_root(std::move(configuration), m_dir.path() + QStringLiteral("/localData"), std::move(run)) {
        QCoro::waitFor(m_root.openStore());
    }

    AppComposition& root() { return m_root; }
    AppServices services() { return m_root.services(); }
    AppShell& app() { return m_root.app(); }
    QString localDataPath() const { return m_dir.path() + QStringLiteral("/localData"); }

private:
    QTemporaryDir m_dir;
    AppComposition m_root;
};
