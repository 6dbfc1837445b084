#pragma once
// A read that goes on beside the caller's own, on a connection and a thread of
// its own: a report whose figures come from two long reads waits for the
// longer of them, not for both one after the other.
#include "common/db/Database.h"

#include <functional>
#include <future>
#include <optional>

namespace tarvelo::db {

// Opens a reader on the calling thread, or none (a server at its connection
// limit, a file that cannot be opened again): the caller then reads itself.
std::optional<Database> openBesideReader(const Database &database);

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
        m_result = std::async(std::launch::async, [workstation = database, read = m_read]() mutable -> std::optional<T> {
            std::optional<Database> reader = openBesideReader(workstation);
            // The workstation's connection belongs to the caller's thread: it
            // is let go here, never closed (the caller holds it too).
            workstation = Database();
            if (!reader)
                return std::nullopt;
            return read(*reader);
        });
    }
    ReadBeside(ReadBeside &&) = default;
    ReadBeside &operator=(ReadBeside &&) = default;
    ~ReadBeside()
    {
        if (m_result.valid())
            m_result.wait(); // the thread must not outlive what it reads for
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
    std::future<std::optional<T>> m_result;
    std::optional<T> m_value;
};

} // namespace tarvelo::db
