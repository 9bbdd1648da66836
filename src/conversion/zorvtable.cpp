/*
 * Reads the records of a main Zorv table through DbfTable, and the unit prices from the table
 * beside it. open() turns the field names into column indexes once; value() then uses these
 * indexes on the record last read, so open() and read_record() come before value() and head(). The
 * sentences for the user take their record number from that same current record. read_prices()
 * works on a table of its own and leaves the open one alone.
 */
#include "zorvtable.h"

#include "platform/hostpath.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Same order as ZorvTable::Field, because open() uses one index for both: a field added to the
// enum needs its name here at the same place.
constexpr const char *field_names[ZorvTable::field_count] = {"VWTYP", "VWCID", "VWPID", "VWSRT",
                                                             "VWPNR", "VWCTX", "VWKTX", "VWLTX",
                                                             "VWGEW", "VWDIM", "VWATR"};

} // namespace

bool ZorvTable::open(const QString &path, DbfTable::Decoding decoding)
{
    if (!m_table.open(path, decoding))
        return false;
    for (int field = 0; field < field_count; ++field)
        m_fields[field] = m_table.field_index(QLatin1String(field_names[field]));
    return true;
}

QVariant ZorvTable::value(Field field) const
{
    const int index = m_fields[field];
    return index < 0 ? QVariant() : m_table.value(index);
}

QString ZorvTable::price_table_path(const QString &main_table)
{
    // Each "vw" of the base name is replaced, wherever it stands: "VW_VW2.DBF" gives "pr_pr2.dbf".
    const QFileInfo info(main_table);
    const QString name =
        info.completeBaseName().toLower().replace(QLatin1String("vw"), QLatin1String("pr")) +
        QStringLiteral(".dbf");
    return info.path() + QLatin1Char('/') + name;
}

QHash<QString, QString> ZorvTable::read_prices(const QString &main_table, QStringList &errors,
                                               DbfTable::Decoding decoding,
                                               const std::function<void()> &reading)
{
    QHash<QString, QString> prices;
    const QString path = price_table_path(main_table);
    QFileInfo info(path);
    if (!info.isFile())
        info = QFileInfo(HostPath::child(info.path(), info.fileName()));
    // A main table whose name holds no "vw" would be read as its own price table.
    if (!info.isFile() || info.canonicalFilePath() == QFileInfo(main_table).canonicalFilePath())
        return prices;
    DbfTable table;
    if (!table.open(path, decoding)) {
        errors.append(table.message());
        return prices;
    }
    const int id_field = table.field_index(QStringLiteral("PRIDPOS"));
    const int price_field = table.field_index(QStringLiteral("PREPB"));
    prices.reserve(table.records_in_file());
    for (int record = 0; record < table.record_count(); ++record) {
        // Called at record 0 too: 10000 records give three calls, at 0, 4096 and 8192.
        if (reading && record % records_between_calls == 0)
            reading();
        if (!table.read_record(record)) {
            errors.append(table.message());
            errors.append(table.take_read_errors());
            return prices;
        }
        // A table lacking one of the two columns gives no price, and no sentence says so.
        if (table.is_deleted() || id_field < 0 || price_field < 0)
            continue;
        const QVariant price = table.value(price_field);
        const QVariant identifier = table.value(id_field);
        const bool number =
            price.userType() == QMetaType::LongLong || price.userType() == QMetaType::Double;
        // The test for 0 comes before the rounding, so a price of 0.004 is kept, as "0.00". A
        // price stored as text is passed over.
        if (!number || price.toDouble() == 0 || !is_text(identifier))
            continue;
        // operator[] inserts a null text for a new identifier, and a formatted number is never
        // null, so null means first met: 12.5 then 14 under one identifier keep "12.50".
        QString &text = prices[identifier.toString()];
        if (text.isNull())
            text = QString::number(price.toDouble(), 'f', 2);
    }
    errors.append(table.take_read_errors());
    return prices;
}

QString ZorvTable::field_refusal(Field field, bool whole) const
{
    const QString name = QLatin1String(field_names[field]);
    const int record = m_table.record_index() + 1;
    return whole ? QCoreApplication::translate("ZorvTable",
                                               "Enregistrement %1 : le champ %2 manque ou ne "
                                               "contient pas un nombre entier ; l'enregistrement "
                                               "est ignoré.")
                       .arg(record)
                       .arg(name)
                 : QCoreApplication::translate("ZorvTable",
                                               "Enregistrement %1 : le champ %2 manque ou ne "
                                               "contient pas un texte ; l'enregistrement est "
                                               "ignoré.")
                       .arg(record)
                       .arg(name);
}

// A record is usable only when `kind` is filled and `refusal` is empty: a bad VWCID is found after
// the kind was set, so testing the kind alone is not enough.
ZorvTable::Head ZorvTable::head(const QHash<QString, QString> &kinds) const
{
    Head head;
    const QVariant type = value(VWTYP);
    if (!is_text(type)) {
        head.refusal = field_refusal(VWTYP);
        return head;
    }
    // The type is settled before VWCID is looked at, so a record of an unlisted type gives no
    // refusal even when its identifier is bad.
    head.kind = kinds.value(type.toString());
    if (head.kind.isEmpty())
        return head;
    const QVariant cid = value(VWCID);
    if (!is_text(cid)) {
        head.refusal = field_refusal(VWCID);
        return head;
    }
    head.cid = cid.toString();
    if (head.cid.isEmpty())
        head.refusal = no_identifier();
    return head;
}

QString ZorvTable::no_identifier() const
{
    return QCoreApplication::translate("ZorvTable",
                                       "Enregistrement %1 : son identifiant (champ VWCID) est vide"
                                       " ; l'enregistrement est ignoré.")
        .arg(m_table.record_index() + 1);
}

// Builds the sentence only; comparing VWSRT with -1 is left to the caller.
QString ZorvTable::set_aside() const
{
    return QCoreApplication::translate("ZorvTable",
                                       "Enregistrement %1 : son numéro d'ordre (champ VWSRT) vaut "
                                       "-1, qui écarte un enregistrement ; il est ignoré.")
        .arg(m_table.record_index() + 1);
}
