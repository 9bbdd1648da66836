#pragma once

#include "dbftable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

// The main table of a Zorv database (VW*.DBF) read record by record, its fields looked up once
// by name. A field the table lacks reads as an invalid value, which no type test accepts.
class ZorvTable
{
public:
    enum Field
    {
        VWTYP,
        VWCID,
        VWPID,
        VWSRT,
        VWPNR,
        VWCTX,
        VWKTX,
        VWLTX,
        VWGEW,
        VWDIM,
        VWATR,
        field_count
    };

    bool open(const QString &path, DbfTable::Decoding decoding);
    QString error() const { return m_table.error(); }
    int record_count() const { return m_table.record_count(); }
    int records_in_file() const { return m_table.records_in_file(); }
    bool read_record(int index) { return m_table.read_record(index); }
    bool is_deleted() const { return m_table.is_deleted(); }
    // The current record (from 0).
    int record_index() const { return m_table.record_index(); }
    QVariant value(Field field) const;
    // The sentence telling the user of the current record's failure to open or read, and why
    // its values could not be read (a missing memo file, undecodable texts...); cleared by the
    // call.
    QString message() const { return m_table.message(); }
    QStringList take_read_errors() { return m_table.take_read_errors(); }
    // The sentence telling the user that the current record is left out because `field` is
    // missing or holds no text (no whole number when `whole`).
    QString field_refusal(Field field, bool whole = false) const;
    // The same because its identifier (VWCID) is empty.
    QString no_identifier() const;
    // The same because its sort index (VWSRT) is -1, which sets a record aside.
    QString set_aside() const;

    // The head of the current record: its kind, the name `kinds` gives its type (VWTYP), and its
    // identifier (VWCID). `refusal` tells why the record is left out (a field holding no text,
    // an empty identifier); a record of a type `kinds` lacks is left out silently, kind empty.
    struct Head
    {
        QString kind;
        QString cid;
        QString refusal;
    };
    Head head(const QHash<QString, QString> &kinds) const;

    static bool is_text(const QVariant &value) { return value.userType() == QMetaType::QString; }
    static bool is_whole(const QVariant &value) { return value.userType() == QMetaType::LongLong; }

    // The price table beside a main table: its name in lower case with "vw" turned into "pr"
    // (VW1.DBF goes with pr1.dbf).
    static QString price_table_path(const QString &main_table);
    // Record identifier to unit price with two decimals ("12.50"); prices of 0 are left out and
    // the first price of an identifier wins. A missing table gives no price and no error; a
    // failure while reading adds its sentence (DbfTable::message) to `errors` and keeps what was
    // read; values that cannot be read are told there too. `reading`, when given, is called
    // every records_between_calls records.
    static QHash<QString, QString> read_prices(const QString &main_table, QStringList &errors,
                                               DbfTable::Decoding decoding,
                                               const std::function<void()> &reading = {});

    // Records read between two calls of a reader's progress.
    static constexpr int records_between_calls = 4096;

private:
    DbfTable m_table;
    std::array<int, field_count> m_fields{};
};
