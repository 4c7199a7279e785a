#include "Value.h"

#include "platform/Exception.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace platform::db {
namespace {

const char* typeName(Value::Type type)
{
    switch (type) {
    case Value::Type::Null: return "Null";
    case Value::Type::Integer: return "Int64";
    case Value::Type::Float: return "Double";
    case Value::Type::Boolean: return "Boolean";
    case Value::Type::Text: return "String";
    }
    return "Unknown";
}

[[noreturn]] void cannotConvert(Value::Type from, const char* to)
{
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(QLatin1String(typeName(from)), QLatin1String(to)));
}

[[noreturn]] void notValid(const QString& text, const char* what)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid %2 value").arg(text, QLatin1String(what)));
}

qint64 roundToInt64(double v, Value::Type from)
{
    if (!std::isfinite(v) || v >= 9.2233720368547758e18 || v < -9.2233720368547758e18)
        cannotConvert(from, "Int64");
    return static_cast<qint64>(std::nearbyint(v));  // default rounding mode: half to even
}

} // namespace

qint64 Value::toInt64() const
{
    switch (type()) {
    case Type::Integer: return std::get<qint64>(data_);
    case Type::Float: return roundToInt64(std::get<double>(data_), type());
    case Type::Boolean: return std::get<bool>(data_) ? 1 : 0;
    case Type::Text: {
        const QString text = std::get<QString>(data_).trimmed();
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (ok)
            return v;
        const double d = text.toDouble(&ok);
        if (ok)
            return roundToInt64(d, type());
        notValid(std::get<QString>(data_), "integer");
    }
    case Type::Null: break;
    }
    cannotConvert(type(), "Int64");
}

int Value::toInt() const
{
    const qint64 v = toInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        cannotConvert(type(), "Integer");
    return static_cast<int>(v);
}

double Value::toDouble() const
{
    switch (type()) {
    case Type::Integer: return double(std::get<qint64>(data_));
    case Type::Float: return std::get<double>(data_);
    case Type::Boolean: return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Text: {
        bool ok = false;
        const double d = std::get<QString>(data_).trimmed().toDouble(&ok);
        if (ok)
            return d;
        notValid(std::get<QString>(data_), "floating point");
    }
    case Type::Null: break;
    }
    cannotConvert(type(), "Double");
}

bool Value::toBool() const
{
    switch (type()) {
    case Type::Integer: return std::get<qint64>(data_) != 0;
    case Type::Float: return std::get<double>(data_) != 0.0;
    case Type::Boolean: return std::get<bool>(data_);
    case Type::Text: {
        const QString text = std::get<QString>(data_).trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (ok)
            return d != 0.0;
        notValid(std::get<QString>(data_), "boolean");
    }
    case Type::Null: break;
    }
    cannotConvert(type(), "Boolean");
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Integer: return QString::number(std::get<qint64>(data_));
    case Type::Float: return QString::number(std::get<double>(data_), 'g', QLocale::FloatingPointShortest);
    case Type::Boolean: return std::get<bool>(data_) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Text: return std::get<QString>(data_);
    }
    return {};
}

} // namespace platform::db
