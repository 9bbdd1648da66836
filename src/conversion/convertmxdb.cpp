/*
 * Reads a price list kept in an SQLite database into the catalog tree: levels become folders,
 * articles materials and sub-articles components with attribute rows. load() runs get_folders()
 * first, because get_children() finds each article's folder in m_folders, which that pass fills.
 * Both passes rely on the order of their query: a parent level must come before its children, and
 * a sub-article goes under the material held from an earlier row. A material is kept out of the
 * model in m_pending while its components are added, and place_pending() then inserts it. Unusable
 * rows are passed over, mostly with a report, while a database error makes load() fail.
 */
#include "convertmxdb.h"

#include "readermessages.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/readlimits.h"

#include "host/creation.h"
#include "host/formulaservices.h"
#include "host/outsidedatabase.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include <QFile>
#include <QFileInfo>
#include <QStringBuilder>

#include <sqlite3.h>

#include <memory>

namespace {

// Numbers of the attribute rows put under a component: 202 receives the unit, 203 the price and
// 267 the default formula.
const QString number_202 = QStringLiteral("202");
const QString number_203 = QStringLiteral("203");
const QString number_267 = QStringLiteral("267");

// Fixed queries: nothing of the file or of the user enters their text.
const char *const folders_query =
    "SELECT PUNTLIVART, CODLIVART, NOMELIVART1, ID_Uni FROM FLivelliArt ORDER BY CODLIVART";
// Columns are read by position, 0 to 5 in the order selected here, so a change to the list must be
// carried into get_children(). The ordering matters as well, since sub-articles are attached by
// row order.
const char *const children_query =
    "SELECT UM1, PREZZO1, DESCRIZIONE1, PUNTARTPADRE, PUNT_LIVELLOART, CODICEARTICOLO_NF "
    "FROM FElencoPrezzi ORDER BY CODICEARTICOLO_NF";

// Finalizes a statement when it goes out of scope. That happens before load() lets go of the
// database, as the statements are local to the two reading methods.
struct StatementDeleter
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

QString database_error(sqlite3 *database)
{
    return database ? QString::fromUtf8(sqlite3_errmsg(database)) : QStringLiteral("no database");
}

// Returns an empty pointer and fills `error` on failure. The message is copied before finalizing,
// because a later call on the connection may replace it.
Statement prepare(sqlite3 *database, const char *query, QString &error)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(database, query, -1, &raw, nullptr) != SQLITE_OK) {
        error = database_error(database);
        sqlite3_finalize(raw);
        return Statement();
    }
    return Statement(raw);
}

// Tests how this cell is stored, not the column's declared type, since SQLite lets each row
// differ. A text "12" is not an integer here.
bool is_integer(sqlite3_stmt *statement, int column)
{
    return sqlite3_column_type(statement, column) == SQLITE_INTEGER;
}

bool is_text(sqlite3_stmt *statement, int column)
{
    return sqlite3_column_type(statement, column) == SQLITE_TEXT;
}

QString column_text(sqlite3_stmt *statement, int column)
{
    // SQLite owns this buffer and may reuse it at the next step, so it is copied into a QString at
    // once. The text is asked for before its length, so that the length counts the converted UTF-8
    // form. A NULL cell gives an empty string.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

// The text of a text cell, trimmed; empty for any other cell.
QString trimmed_text(sqlite3_stmt *statement, int column)
{
    return is_text(statement, column) ? column_text(statement, column).trimmed() : QString();
}

} // namespace

ConvertMXDB::ConvertMXDB(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                         bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
}

QString ConvertMXDB::price_text(int storage, qint64 integer, double real, const QString &text)
{
    // Gives two decimals with a point, whatever the storage: integer 12 gives "12.00" and text
    // "12,5" gives "12.50". NULL and blobs give an empty string.
    switch (storage) {
    case SQLITE_INTEGER:
        return QString::number(double(integer), 'f', 2);
    case SQLITE_FLOAT:
        return QString::number(real, 'f', 2);
    case SQLITE_TEXT: {
        QString number = text.trimmed();
        if (number.isEmpty())
            return QString();
        // Commas become points only when there is no point yet. So "1.234,5" keeps its comma,
        // fails to convert and gives an empty string rather than a wrong price.
        if (!number.contains(QLatin1Char('.')))
            number.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = number.toDouble(&ok);
        return ok && qIsFinite(value) ? QString::number(value, 'f', 2) : QString();
    }
    default:
        return QString();
    }
}

bool ConvertMXDB::load()
{
    start_loading();
    // What an earlier run left is dropped first: the item pointers would lead into another tree,
    // and the ids belong to another database.
    m_folders.clear();
    m_folder_depths.clear();
    m_too_deep.clear();
    m_formulas.clear();
    m_material = nullptr;
    m_material_description.clear();
    const auto failed = [this](const QString &message, const QString &detail = QString()) {
        report(QStringLiteral("run"), message, file_path + QStringLiteral(" : ") + detail);
        m_folders.clear();
        m_material = nullptr;
        end_loading();
        return false;
    };
    if (!tarvelo || !creation)
        return failed(reader_stopped(file_path), QStringLiteral("no host data"));
    // Opening read-only never creates a file; a missing one is refused before.
    if (!QFileInfo(file_path).isFile())
        return failed(tr("La base de données %1 est introuvable : vérifiez qu'elle existe toujours "
                         "à cet emplacement.")
                          .arg(file_path));

    QString error;
    const OutsideDatabase database(file_path, &error);
    const QString unreadable = tr("La base de données %1 ne peut pas être lue : elle est "
                                  "endommagée, ou ce n'est pas une base de ce format.")
                                   .arg(file_path);
    if (!database.is_open())
        return failed(unreadable, error);
    // The order is fixed: articles look up the folders made by the first call, and a failure there
    // keeps the second from running.
    if (!get_folders(database.get(), error) || !get_children(database.get(), error))
        return failed(unreadable, error);
    // The items belong to the tree from here on, so no pointers to them are kept after loading.
    m_folders.clear();
    m_material = nullptr;
    end_loading();
    return true;
}

bool ConvertMXDB::get_folders(sqlite3 *database, QString &error)
{
    const Statement statement = prepare(database, folders_query, error);
    if (!statement)
        return false;
    sqlite3_stmt *row = statement.get();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(row)) == SQLITE_ROW) {
        if (!is_integer(row, 3)) {
            report(QStringLiteral("get_folders"), tr("L'identifiant du niveau n'est pas un nombre "
                                                     "entier : %1")
                                                      .arg(column_text(row, 3)));
            continue;
        }
        const qint64 id = sqlite3_column_int64(row, 3);
        if (!is_text(row, 1)) {
            report(QStringLiteral("get_folders"),
                   tr("Le code du niveau %1 n'est pas un texte").arg(id));
            continue;
        }
        // Inner spaces go as well: "01 02" becomes "0102".
        const QString code = column_text(row, 1).remove(QLatin1Char(' ')).trimmed();
        const QString description = trimmed_text(row, 2);
        if (code.isEmpty()) {
            // An entry without a code whose description starts with this word, in any case, is
            // left out without a report.
            if (!description.toUpper().startsWith(QLatin1String("ATTENZIONE:")))
                report(QStringLiteral("get_folders"),
                       tr("Le niveau %1 (« %2 ») n'a pas de code : il est ignoré, avec ce qu'il "
                          "contient.")
                           .arg(id)
                           .arg(description),
                       QStringLiteral("code are empty"));
            continue;
        }
        if (!is_integer(row, 0)) {
            report(QStringLiteral("get_folders"),
                   tr("L'identifiant du parent du niveau %1 n'est pas un nombre entier").arg(code));
            continue;
        }
        const qint64 parent_id = sqlite3_column_int64(row, 0);
        QStandardItem *parent = cat_model->root();
        int depth = 1;
        // Parent 0 means the level stands directly under the root, at depth 1.
        if (parent_id != 0) {
            // What lies below a level left out for its depth is left out with it, silently.
            if (m_too_deep.contains(parent_id)) {
                m_too_deep.insert(id);
                continue;
            }
            // Finds only levels already placed. One that was skipped for another reason than depth
            // is missing too, so its children are reported here and skipped in turn.
            parent = m_folders.value(parent_id);
            if (!parent) {
                report(QStringLiteral("get_folders"),
                       tr("Le niveau %1 a pour parent le niveau %2, que la base ne contient pas "
                          "avant lui : il est ignoré.")
                           .arg(code)
                           .arg(parent_id),
                       QStringLiteral("parent_id not found"));
                continue;
            }
            depth = m_folder_depths.value(parent_id) + 1;
        }
        // The catalog's depth rule, with room for an article and its sub-articles below the
        // level: each level naming the one before could chain them without end.
        if (depth > tree_depth_limit - 2) {
            report(QStringLiteral("get_folders"), reader_too_deep(code));
            m_too_deep.insert(id);
            continue;
        }
        const CatalogRow folder = creation->folder_line(code, description, QString(), false);
        if (!append(parent, folder))
            continue;
        // Recorded only once the row is in the tree, so m_folders never leads to a deleted item.
        // Both maps are filled together, as a child reads its parent's item and depth.
        m_folders.insert(id, folder.first());
        m_folder_depths.insert(id, depth);
    }
    // The loop also ends on an error, and only SQLITE_DONE means that all rows were read.
    if (step != SQLITE_DONE) {
        error = database_error(database);
        return false;
    }
    return true;
}

bool ConvertMXDB::get_children(sqlite3 *database, QString &error)
{
    const Statement statement = prepare(database, children_query, error);
    if (!statement)
        return false;
    sqlite3_stmt *row = statement.get();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(row)) == SQLITE_ROW) {
        if (!is_text(row, 5)) {
            report(QStringLiteral("get_children"), tr("Le code de l'article n'est pas un texte"));
            continue;
        }
        const QString code = column_text(row, 5).trimmed();
        const QString description = trimmed_text(row, 2);
        // A NULL, zero or non-integer parent makes the row an article. A nonzero one only marks a
        // sub-article: its value is not used to find the material.
        const bool sub_article = is_integer(row, 3) && sqlite3_column_int64(row, 3) != 0;
        if (!sub_article) {
            if (!is_integer(row, 4)) {
                report(QStringLiteral("get_children"),
                       tr("Le niveau de l'article %1 n'est pas un nombre entier").arg(code));
                continue;
            }
            const qint64 level = sqlite3_column_int64(row, 4);
            // Articles with a level below 1 are passed over without a report.
            if (level < 1)
                continue;
            QStandardItem *folder = m_folders.value(level);
            if (!folder) {
                report(QStringLiteral("get_children"),
                       tr("Le dossier du niveau %1 de l'article %2 est introuvable")
                           .arg(level)
                           .arg(code));
                continue;
            }
            // The previous material has received its components by now and goes into its folder
            // before m_pending is overwritten.
            place_pending();
            const CatalogRow material = creation->material_line(code, description, 0, false);
            if (material.size() != col_cat_count) {
                qDeleteAll(material);
                continue;
            }
            // From here until place_pending() the row is owned by m_pending, and m_material points
            // to its first cell so that components can be added to it.
            m_pending = material;
            m_pending_folder = folder;
            m_material = material.first();
            m_material_description = description;
            continue;
        }
        if (!m_material) {
            report(QStringLiteral("get_children"),
                   tr("Aucun ouvrage ne précède le sous-article %1").arg(code));
            continue;
        }
        const QString unit = trimmed_text(row, 0);
        const QString price = price_text(sqlite3_column_type(row, 1), sqlite3_column_int64(row, 1),
                                         sqlite3_column_double(row, 1),
                                         is_text(row, 1) ? column_text(row, 1) : QString());
        // Only a text that is not blank and gave no price is reported. The sub-article is still
        // added, without its price row.
        if (price.isEmpty() && sqlite3_column_type(row, 1) == SQLITE_TEXT &&
            !column_text(row, 1).trimmed().isEmpty())
            report(QStringLiteral("get_children"),
                   tr("Le prix du sous-article %1 n'est pas un nombre").arg(code));
        // Built in one allocation.
        const QString component_description =
            m_material_description % QLatin1Char(' ') % description;
        const CatalogRow component = creation->component_line(code, component_description, false);
        if (component.size() != col_cat_count) {
            qDeleteAll(component);
            continue;
        }
        // Placed before its attribute rows while the material is out of the model: each cell
        // is then placed once, without Qt walking the row's cells again.
        if (!append(m_material, component))
            continue;
        QStandardItem *element = component.first();
        // An empty unit is shown empty without joining the host's unit list.
        append(element, creation->attribute_line(unit, number_202,
                                                 unit.isEmpty() ? tarvelo->model_none : nullptr));
        if (!price.isEmpty())
            append(element, creation->attribute_line(price, number_203));
        append(element, creation->attribute_line(default_formula(unit), number_267));
    }
    // No later article comes to place the last material, so it is done here, ahead of the error
    // test: even a reading that broke off leaves no row without an owner.
    place_pending();
    if (step != SQLITE_DONE) {
        error = database_error(database);
        return false;
    }
    return true;
}

QString ConvertMXDB::default_formula(const QString &unit)
{
    // Each unit is asked of the host once per load and then served from m_formulas. Without the
    // host's formula service the formula is "1".
    auto found = m_formulas.constFind(unit);
    if (found == m_formulas.constEnd())
        found =
            m_formulas.insert(unit, tarvelo->formulas ? tarvelo->formulas->formula_get_default(unit)
                                                      : QStringLiteral("1"));
    return found.value();
}

// The row changes hands here: the parent has it on true, and on false its cells are deleted, so
// callers must drop their pointers to them.
bool ConvertMXDB::append(QStandardItem *parent, const CatalogRow &row)
{
    if (row.size() == col_cat_count &&
        insert_catalog_row(parent, -1, row, QStringLiteral("ConvertMXDB"),
                           QStringLiteral("append")))
        return true;
    qDeleteAll(row);
    return false;
}

void ConvertMXDB::place_pending()
{
    if (m_pending.isEmpty())
        return;
    // A refused row is deleted: nothing may point to it afterwards.
    if (!append(m_pending_folder, m_pending) && m_material == m_pending.first())
        m_material = nullptr;
    // Cleared in both cases: the cells now belong to the folder or no longer exist.
    m_pending.clear();
    m_pending_folder = nullptr;
}

// The user's list gets the message alone; the log gets the detail too when there is one.
void ConvertMXDB::report(const QString &function, const QString &message, const QString &detail)
{
    errors_list.append(message);
    log(function, detail.isEmpty() ? message : message + QStringLiteral(" -- ") + detail);
}

void ConvertMXDB::log(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("convert_mxdb"), QStringLiteral("ConvertMXDB"), function, detail});
}
