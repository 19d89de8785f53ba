#pragma once

#include <QCoroTask>

// The configuration service of the registry. It carries no values of its own (those live in
// AppGlobals and EnvConfig); start-up awaits its initialisation like any asynchronous service.
class AppConfig {
public:
    QCoro::Task<> init();
    bool isReady() const { return m_ready; }

private:
    bool m_ready = false;
};
