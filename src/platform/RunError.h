#pragma once

#include <QString>
#include <exception>

// A run-time failure inside a procedure. The error guard turns it into the three-line report:
// the number, the description and the component that raised it.
class RunError : public std::exception {
public:
    RunError(int number, QString description, QString source = QStringLiteral("Marovex"))
        : m_number(number)
        , m_description(std::move(description))
        , m_source(std::move(source)) {}

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }
    const char* what() const noexcept override { return "RunError"; }

    static constexpr int SubscriptOutOfRange = 9;

    [[noreturn]] static void subscript(int index) {
        throw RunError(SubscriptOutOfRange,
                       QStringLiteral("Subscript out of range (%1)").arg(index));
    }

private:
    int m_number;
    QString m_description;
    QString m_source;
};
