#pragma once

#include <QString>
#include <stdexcept>

// Rows that could not be delivered or bound; the message is for the operator.
class DataSourceError : public std::runtime_error {
public:
    explicit DataSourceError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
