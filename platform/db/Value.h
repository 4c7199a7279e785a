#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>
#include <vector>

namespace platform::db {

// A dynamically typed value: what a query takes as a parameter and gives back as a field.
// The readers convert it to the type they need; a value that does not convert raises
// EConvertError.
class Value {
public:
    enum class Type { Null, Integer, Float, Boolean, Text };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(qint64(v)) {}
    Value(qint64 v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(bool v) : data_(v) {}
    Value(const QString& v) : data_(v) {}
    Value(const char* v) : data_(QString::fromUtf8(v)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isText() const { return type() == Type::Text; }

    // Integer: a float rounds half to even; a Boolean gives 1 or 0; a text must read as a whole
    // number (or as a number, which then rounds); null fails.
    qint64 toInt64() const;
    int toInt() const;
    // Floating-point: numbers and Booleans convert; a text must read as a number (decimal point);
    // null fails.
    double toDouble() const;
    // Boolean: "True"/"False" in any case, or a number (non-zero is true); null fails.
    bool toBool() const;
    // Text: null gives the empty text, a Boolean "True" or "False", numbers their shortest form.
    QString toString() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, qint64, double, bool, QString> data_;
};

using Params = std::vector<Value>;

} // namespace platform::db
