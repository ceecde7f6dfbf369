#pragma once

#include <QString>
#include <QVariant>
#include <variant>
#include <vector>

// The values of one column of the rows, in row order. A column of whole numbers, such as a
// voucher number, keeps 8 bytes a row; the first value of another kind (real, text, null)
// turns the whole column into variants, so that every value reads back as it was given.
class RecordColumn {
public:
    explicit RecordColumn(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }

    void append(const QVariant& value);
    // A whole number reads back as a qint64, null as an invalid variant.
    QVariant value(std::size_t row) const;
    // Whether two rows hold equal values, as QVariant compares them.
    bool sameValue(std::size_t row, std::size_t other) const;

private:
    QString name_;
    std::variant<std::vector<qint64>, std::vector<QVariant>> values_;
};
