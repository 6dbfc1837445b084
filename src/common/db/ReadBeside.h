#pragma once
// A read that goes on beside the caller's own, on a connection and a thread of
// its own: a report whose figures come from two long reads waits for the
// longer of them, not for both one after the other.
#include "common/db/Database.h"

#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace tarvelo::db {

// Opens a reader on the calling thread, or none (a server at its connection
// limit, a file that cannot be opened again): the caller then reads itself.
std::optional<Database> openBesideReader(const Database &database);

// What the caller and the reading thread share: whether the read is still
// wanted, and while it runs, how to stop its statement.
struct BesideStop {
    std::mutex lock;
    bool unwanted = false;
    std::function<void()> stop;
};

template <typename T>
class ReadBeside {
public:
    using Read = std::function<T(const Database &)>;

    // Inside an open transaction the rows are the transaction's own, which
    // only its connection sees: `read` then runs on `database` at get().
    ReadBeside(const Database &database, Read read) : m_database(database), m_read(std::move(read))
    {
        if (database.inTransaction())
            return;
        m_result = std::async(std::launch::async, [workstation = database, read = m_read, state = m_stop]() mutable -> std::optional<T> {
            std::optional<Database> reader = openBesideReader(workstation);
            // The workstation's connection belongs to the caller's thread: it
            // is let go here, never closed (the caller holds it too).
            workstation = Database();
            if (!reader)
                return std::nullopt;
            {
                const std::lock_guard<std::mutex> hold(state->lock);
                if (state->unwanted)
                    return std::nullopt;
                state->stop = reader->statementStopper();
            }
            // The stopper is let go before the reader's connection closes.
            const auto forget = qScopeGuard([&state] {
                const std::lock_guard<std::mutex> hold(state->lock);
                state->stop = nullptr;
            });
            const auto unwanted = [&state] {
                const std::lock_guard<std::mutex> hold(state->lock);
                return state->unwanted;
            };
            try {
                std::optional<T> value = read(*reader);
                // A stopped statement may end its rows early without an error.
                if (unwanted())
                    return std::nullopt;
                return value;
            } catch (...) {
                if (unwanted())
                    return std::nullopt;
                throw;
            }
        });
    }
    ReadBeside(ReadBeside &&) = default;
    ReadBeside &operator=(ReadBeside &&) = default;
    ~ReadBeside()
    {
        if (!m_result.valid())
            return;
        // Never asked for, its result has no one to go to: its statement is
        // stopped rather than read to its end. The thread must not outlive
        // what it reads for, so it is waited for still. A stop that came
        // between two statements stops nothing: it is sent again.
        {
            const std::lock_guard<std::mutex> hold(m_stop->lock);
            m_stop->unwanted = true;
        }
        for (std::chrono::milliseconds pause(2);; pause = std::min(pause * 2, std::chrono::milliseconds(64))) {
            {
                const std::lock_guard<std::mutex> hold(m_stop->lock);
                if (m_stop->stop)
                    m_stop->stop();
            }
            if (m_result.wait_for(pause) == std::future_status::ready)
                break;
        }
    }

    // The read's result, or its error (a DbError) thrown here; asked again,
    // the same result.
    const T &get()
    {
        if (!m_value) {
            if (m_result.valid())
                m_value = m_result.get();
            if (!m_value)
                m_value = m_read(m_database);
        }
        return *m_value;
    }

private:
    Database m_database;
    Read m_read;
    std::shared_ptr<BesideStop> m_stop = std::make_shared<BesideStop>();
    std::future<std::optional<T>> m_result;
    std::optional<T> m_value;
};

} // namespace tarvelo::db
