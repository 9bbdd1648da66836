/*
 * Collects attribute titles and choices from another program's SQLite database into one dictionary
 * keyed by attribute number. database_path() gets the file from the registry; bwl_get_attributes()
 * opens it and runs three readers, which differ in their query and in how they read the choices.
 * They share read_rows(), which prepares the query, steps through it and filters the rows. A
 * number already in the dictionary is not replaced, so the order of readers and tables sets which
 * title wins.
 */
#include "siblingtitles.h"

#include "hostlists.h"
#include "outsidedatabase.h"

#include "foundation/registrytools.h"
#include "platform/hostpath.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

const QString settings_key = QStringLiteral("Software\\Tarvelo - Brantwell\\Settings");
const QString settings_value = QStringLiteral("chemin_bdd");

// Tables whose rows give a title without choices, in reading order.
const char *const other_tables[] = {"INFOS_LINEEDIT", "INFOS_CHECKBOX", "INFOS_FORMATAGE"};
// The query of bwl_get_radio() and the loop over its columns both rest on this count, which stands
// for the columns nom_radio_1 to nom_radio_6.
constexpr int radio_count = 6;

// Lets the statement be finalized on every way out of read_rows(), early returns included.
struct StatementDeleter
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

void log_error(const QString &function, sqlite3 *database, const QString &detail)
{
    host_log(
        function,
        QStringLiteral("error : %1 : %2").arg(detail, QString::fromUtf8(sqlite3_errmsg(database))));
}

// The column as text when SQLite stores it as text; null otherwise.
QString text_column(sqlite3_stmt *statement, int column)
{
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT)
        return QString();
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    // The byte count is asked after the text, since sqlite3_column_text() may convert the value
    // and change its length.
    const int size = sqlite3_column_bytes(statement, column);
    return QString::fromUtf8(text, size);
}

// Runs `sql` and hands each row whose number and title are text, and whose number is new, to
// `read_row` (which returns the choices, or false to pass the row over).
bool read_rows(const QString &function, sqlite3 *database, const QString &sql, BwlDict &bwl_dict,
               const std::function<bool(sqlite3_stmt *, QStringList &)> &read_row)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &raw, nullptr) != SQLITE_OK) {
        log_error(function, database, sql);
        return false;
    }
    const Statement statement(raw);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(statement.get(), 0) != SQLITE_TEXT ||
            sqlite3_column_type(statement.get(), 1) != SQLITE_TEXT)
            continue;
        const QString number = text_column(statement.get(), 0);
        // The first row with a number wins, within one table as well as between tables.
        if (bwl_dict.contains(number))
            continue;
        QStringList choices;
        // A refused row leaves its number free, so a later row or table can still supply it.
        if (!read_row(statement.get(), choices))
            continue;
        bwl_dict.insert(number, {text_column(statement.get(), 1), choices});
    }
    // The loop ends on anything but a row, and SQLITE_DONE alone means that the result was read to
    // its end. Rows stored before an error stay in the dictionary.
    if (step != SQLITE_DONE) {
        log_error(function, database, sql);
        return false;
    }
    return true;
}

} // namespace

QString SiblingTitles::database_path()
{
    const QString value = RegistryTools(HKEY_CURRENT_USER, settings_key, settings_value, REG_SZ)
                              .get_key_value(QString())
                              .toString();
    if (value.isEmpty())
        return QString();
    return HostPath::is_host_form(value) ? HostPath::to_native(value) : value;
}

bool SiblingTitles::bwl_get_attributes(const QString &database_path, BwlDict &bwl_dict)
{
    if (database_path.isEmpty() || !QFileInfo(database_path).isFile()) {
        host_log(QStringLiteral("bwl_get_attributes"),
                 QStringLiteral("no database : ") + database_path);
        return false;
    }

    // The sibling program's file is never written, nor created when it vanished.
    QString error;
    const OutsideDatabase database(database_path, &error);
    if (!database.is_open()) {
        host_log(QStringLiteral("bwl_get_attributes"),
                 QStringLiteral("error : %1 : %2").arg(database_path, error));
        return false;
    }
    // The results are not checked: a missing table does not keep the next reader from running. The
    // plain titles are read first, so they win over a combo box or radio entry with the same
    // number.
    bwl_get_other(database.get(), bwl_dict);
    bwl_get_combo(database.get(), bwl_dict);
    bwl_get_radio(database.get(), bwl_dict);
    return true;
}

bool SiblingTitles::bwl_get_other(sqlite3 *database, BwlDict &bwl_dict)
{
    for (const char *table : other_tables) {
        const bool read = read_rows(
            QStringLiteral("bwl_get_other"), database,
            QStringLiteral("SELECT num_attr, titre_attr FROM %1").arg(QLatin1String(table)),
            bwl_dict, [](sqlite3_stmt *, QStringList &) { return true; });
        // An error in one table ends this reader, and the tables after it are not read.
        if (!read)
            return false;
    }
    return true;
}

bool SiblingTitles::bwl_get_combo(sqlite3 *database, BwlDict &bwl_dict)
{
    return read_rows(QStringLiteral("bwl_get_combo"), database,
                     QStringLiteral("SELECT num_attr, titre_attr, liste_attr FROM INFOS_COMBOBOX"),
                     bwl_dict, [](sqlite3_stmt *statement, QStringList &choices) {
                         // A list that is not text refuses the row. An empty text is accepted
                         // without choices, because split() would turn it into one empty choice;
                         // two names with a newline between them give two choices.
                         if (sqlite3_column_type(statement, 2) != SQLITE_TEXT)
                             return false;
                         const QString list = text_column(statement, 2);
                         if (!list.isEmpty())
                             choices = list.split(QLatin1Char('\n'));
                         return true;
                     });
}

bool SiblingTitles::bwl_get_radio(sqlite3 *database, BwlDict &bwl_dict)
{
    QStringList columns;
    for (int radio = 1; radio <= radio_count; ++radio)
        columns.append(QStringLiteral("nom_radio_%1").arg(radio));
    return read_rows(QStringLiteral("bwl_get_radio"), database,
                     QStringLiteral("SELECT num_attr, titre_attr, %1 FROM INFOS_RADIO")
                         .arg(columns.join(QStringLiteral(", "))),
                     bwl_dict, [](sqlite3_stmt *statement, QStringList &choices) {
                         // Columns 0 and 1 are the number and the title, so the choices are in
                         // columns 2 to 7. The first empty one ends the list: "Yes", "No", "",
                         // "Other" gives two choices.
                         for (int column = 2; column < 2 + radio_count; ++column) {
                             const QString name = text_column(statement, column);
                             if (name.isEmpty())
                                 break;
                             choices.append(name);
                         }
                         return true;
                     });
}
