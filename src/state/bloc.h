#pragma once

#include <QObject>
#include <utility>

// The signal half of every state holder: a class template cannot declare signals itself.
class BlocBase : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // A new state was published; read it with state().
    void changed();
};

// State holder: keeps the current immutable state and publishes a new one only when it differs.
//
// A concrete holder derives from Bloc<XState>. XState is a value type whose operator== compares
// exactly the fields that take part in its equality (a state equal to the current one is dropped,
// so screens do not rebuild for nothing). Each event is a small record; a sender method
// (`updatePlayLists(list)`) builds the record and runs the holder's handler for it, a coroutine
// returning QCoro::Task<>, which calls publish() for every step it publishes. Callers may await the
// sender's task or drop it (QCoro tasks start at once and finish on their own).
template <class State> class Bloc : public BlocBase {
public:
    explicit Bloc(State initial = State(), QObject* parent = nullptr)
        : BlocBase(parent), m_state(std::move(initial)) {}

    const State& state() const { return m_state; }

protected:
    // Publishes `next` unless it equals the current state; true when it was published.
    bool publish(State next) {
        if (next == m_state)
            return false;
        m_state = std::move(next);
        Q_EMIT changed();
        return true;
    }

private:
    State m_state;
};
