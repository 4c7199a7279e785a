// The query operations of the data module and the settings store on top of them.
#include "udmDB.h"

#include "platform/db/Connection.h"

// Each call gives the caller a new query of its own on the module's connection.
std::unique_ptr<Query> TdmDB::NewQuery()
{
    return std::make_unique<Query>(DBConnection);
}

void TdmDB::PrepareQuery(Query& query, const QString& sql, const Params& params)
{
    // Closing first lets a query that is already open take new SQL and parameters.
    query.close();
    query.setSql(sql);
    BindParams(query, params);
    query.open();
}

std::unique_ptr<Query> TdmDB::OpenQuery(const QString& sql, const Params& params)
{
    auto query = NewQuery();
    PrepareQuery(*query, sql, params);
    return query;
}

void TdmDB::BindParams(Query& query, const Params& params)
{
    query.bindParams(params);
}

Value TdmDB::QueryScalar(const QString& sql, const Params& params)
{
    const auto query = OpenQuery(sql, params);
    // A query with no row and a row holding NULL both come back as NULL, so QueryScalarDef gives
    // its default in either case.
    if (query->isEmpty() || query->fieldCount() == 0)
        return Value();
    return query->field(0);
}

Value TdmDB::QueryScalarDef(const QString& sql, const Params& params, const Value& defaultValue)
{
    const Value result = QueryScalar(sql, params);
    return result.isNull() ? defaultValue : result;
}

bool TdmDB::ExecSQL(const QString& sql, const Params& params)
{
    auto query = NewQuery();
    query->setSql(sql);
    BindParams(*query, params);
    query->execSql();
    return true;
}

bool TdmDB::ExecuteDirect(const QString& sql)
{
    return DBConnection.executeDirect(sql) >= 0;
}

Value TdmDB::ReadConfig(const QString& name, const Value& defaultValue, bool emptyIsDefault)
{
    // Names are upper-cased on reading and writing, so "OmbrelMod" finds the row stored as
    // OMBRELMOD.
    Value result = QueryScalar(QStringLiteral("select cValue from config where cMegNev=:p_MegNev"), {Value(name.toUpper())});
    if (result.isNull())
        result = defaultValue;
    // With emptyIsDefault set, a stored empty text counts as missing: a cValue of '' read with
    // default 0 gives 0.
    if (emptyIsDefault && result.isText() && result.toString().isEmpty())
        result = defaultValue;
    return result;
}

void TdmDB::WriteConfig(const QString& name, const Value& value)
{
    const QString key = name.toUpper();
    const auto query = OpenQuery(QStringLiteral("select * from config where cMegNev=:p_MegNev"), {Value(key)});
    // The commit comes only after post succeeds, so a failing post leaves nothing committed.
    platform::db::Transaction transaction(DBConnection);
    // An existing row is edited in place; otherwise a new row is inserted under the upper-cased
    // key.
    if (!query->isEmpty()) {
        query->edit();
    } else {
        query->insert();
        query->setField(QStringLiteral("cMegNev"), Value(key));
    }
    query->setField(QStringLiteral("cValue"), value);
    query->post();
    transaction.commit();
}
