#pragma once
#include <QString>
#include <stdexcept>

namespace tarvelo {

// A run-time error as the error box shows it: a number and a description.
// Numbers follow the old program's error numbers where callers rely on them
// (3021 no current row, 52/53 bad file, 76 path not found, ...).
class AppError : public std::runtime_error {
public:
    AppError(int number, const QString &description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description) {}
    int number() const { return m_number; }
    const QString &description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

// A refusal the user must read as it stands (access denied, validation):
// shown as a plain message, not as an error box with a number.
class UserRefusal : public std::runtime_error {
public:
    explicit UserRefusal(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

namespace errors {
constexpr int NoCurrentRecord = 3021;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int PathNotFound = 76;
constexpr int SubscriptOutOfRange = 9;
constexpr int InvalidUseOfNull = 94;
constexpr int General = 5;
} // namespace errors

} // namespace tarvelo
