/*
 * Turns a database table into compact catalog rows: folders holding folders and priced components.
 * load() reads the prices, then hands the undeleted records to zorv_load_record_datas(), which
 * files articles by parent identifier in pid_dict and m_articles and offers them to the stream.
 * While records come in tree order, the stream adds their rows at once; the first one out of order
 * drops those rows, and zorv_load_hierarchy() builds the tree from the stored articles after the
 * last record. Both ways apply the same checks and sentences, so a change to one belongs in the
 * other.
 */
#include "convertzorvcomposants.h"

#include "readermessages.h"
#include "readerrows.h"

#include "foundation/elementkinds.h"
#include "foundation/logger.h"
#include "foundation/readlimits.h"

#include "host/creation.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <algorithm>

namespace {

// VWTYP to the kind built; other letters are passed over.
const QHash<QString, QString> &keys_convert()
{
    // "X" must give the same text as root_code, which zorv_load_record_datas() compares it with;
    // otherwise no root is recognised.
    static const QHash<QString, QString> keys = {{QStringLiteral("X"), QStringLiteral("Root")},
                                                 {QStringLiteral("E"), folder_code},
                                                 {QStringLiteral("T"), folder_code},
                                                 {QStringLiteral("O"), folder_code},
                                                 {QStringLiteral("L"), folder_code},
                                                 {QStringLiteral("P"), component_code}};
    return keys;
}

// The stream and the build compare sort indexes as text, so the zeros make text order follow the
// numbers: 7 becomes "0000000007" and 42 "0000000042", where bare "42" would come before "7". This
// holds up to ten digits; longer numbers are not cut.
QString sort_key(qlonglong index)
{
    // The minus sign takes one of the ten places, hence nine digits: -5 gives "-000000005". As "-"
    // sorts before "0", a negative index comes ahead of zero.
    const QString digits =
        QString::number(qAbs(index)).rightJustified(index < 0 ? 9 : 10, QLatin1Char('0'));
    return index < 0 ? QStringLiteral("-") + digits : digits;
}

} // namespace

ConvertZorvComposants::ConvertZorvComposants(TarveloDatas *tarvelo, const QString &file_path,
                                             const QString &bdd_title, bool conversion,
                                             QObject *parent)
    : CompactReader(tarvelo, file_path, bdd_title, conversion, parent)
{
}

bool ConvertZorvComposants::load()
{
    start_loading();
    // Must come before the records: a component looks up its price while its record is handled,
    // and prices_dict is emptied right after the loop.
    get_all_prices();
    ZorvTable table;
    // A table that does not open leaves `read` false, so the loop is skipped and the failure is
    // told below, as for a record that fails midway.
    bool read = table.open(file_path, DbfTable::Decoding::strict);
    // The whole table is read before its tree can be built: the busy window stays painted.
    for (int record = 0; read && record < table.record_count(); ++record) {
        if (record % ZorvTable::records_between_calls == 0)
            still_reading();
        read = table.read_record(record);
        if (read && !table.is_deleted())
            zorv_load_record_datas(table);
    }
    // The prices and shared texts served the records only; freeing them takes a moment.
    still_reading();
    prices_dict = QHash<QString, QString>();
    m_records.clear();
    still_reading();
    errors_list.append(table.take_read_errors());
    // A table that cannot be read whole, or has no rows, shows none of those read.
    if (!read || cid_root.isEmpty() || !pid_dict.contains(cid_root))
        stream_give_up();
    // Tested before the missing root: a table cut early may lack its root only because reading
    // stopped before it.
    if (!read) {
        report(QStringLiteral("run"), table.message(), table.error());
        end_reading();
        return false;
    }
    if (cid_root.isEmpty()) {
        report(QStringLiteral("run"),
               tr("La table %1 n'a pas d'enregistrement racine (de type X) : ce n'est pas une "
                  "base de composants Zorv complète.")
                   .arg(file_path),
               QStringLiteral("cid_root is empty"));
        end_reading();
        return false;
    }
    // pid_dict gains a key only when an article is filed under it, so a missing key means that no
    // child of the root was kept.
    if (!pid_dict.contains(cid_root)) {
        report(QStringLiteral("run"),
               tr("La racine de la table %1 ne contient aucun élément : il n'y a rien à lire.")
                   .arg(file_path),
               QStringLiteral("cid_root ") + cid_root + QStringLiteral(" has no children"));
        end_reading();
        return false;
    }
    // Still streaming means no record broke the order: the rows are already there, and building
    // them now would add them a second time.
    if (m_streaming)
        stream_end();
    else
        zorv_load_hierarchy(cid_root, CompactRows::top);
    end_reading();
    return true;
}

// The four ways out of load() pass here, failures included, so the end is announced even when
// there is nothing to show.
void ConvertZorvComposants::end_reading()
{
    deliver_rows();
    end_loading();
}

void ConvertZorvComposants::get_all_prices()
{
    // The callback lets the price table's reading call still_reading() too, as the record loop
    // does.
    prices_dict = ZorvTable::read_prices(file_path, errors_list, DbfTable::Decoding::strict,
                                         [this] { still_reading(); });
}

void ConvertZorvComposants::zorv_load_record_datas(const ZorvTable &table)
{
    const QString function = QStringLiteral("zorv_load_record_datas");
    const ZorvTable::Head head = table.head(keys_convert());
    if (!head.refusal.isEmpty())
        return report(function, head.refusal);
    if (head.kind.isEmpty())
        return;
    if (head.kind == root_code) {
        // A second root takes the place of the first one, with every record read before it.
        if (!cid_root.isEmpty())
            stream_give_up();
        cid_root = head.cid;
        // The root frame is the bottom of the branch and counts as shown, since its children go to
        // the top level. Until it exists m_stream is empty, so a record ahead of the root finds no
        // parent and ends the stream. Its empty last_srt sorts before any key, so a first child is
        // accepted whatever its index.
        if (m_streaming)
            m_stream = {StreamFrame{cid_root, QString(), QString(), CompactRows::top, true, {}}};
        return;
    }
    ZorvArticleComponent article;
    article.type_ele = head.kind;
    article.cid_index = head.cid;
    const QVariant pid = table.value(ZorvTable::VWPID);
    if (!ZorvTable::is_text(pid))
        return report(function, table.field_refusal(ZorvTable::VWPID));
    // Every record names its parent: one string per parent, the key of its children's list.
    const auto children = pid_dict.constFind(pid.toString());
    article.pid_index = pid.toString().isEmpty()          ? cid_root
                        : children != pid_dict.constEnd() ? children.key()
                                                          : pid.toString();
    const QVariant srt = table.value(ZorvTable::VWSRT);
    if (!ZorvTable::is_whole(srt))
        return report(function, table.field_refusal(ZorvTable::VWSRT, true));
    // An index of -1 sets the record aside before it is filed. Children of a folder set aside find
    // no frame for it, which ends the stream, and the build does not reach them from the root
    // unless another folder bears the same identifier.
    if (srt.toLongLong() == -1)
        return report(function, table.set_aside());
    article.srt_index = sort_key(srt.toLongLong());
    // A number that is not text does not refuse the record: the code stays empty and the
    // description replaces it below.
    const QVariant number = table.value(ZorvTable::VWPNR);
    article.code = ZorvTable::is_text(number) ? number.toString() : QString();
    const QVariant desc = table.value(ZorvTable::VWKTX);
    if (!ZorvTable::is_text(desc))
        return report(function, table.field_refusal(ZorvTable::VWKTX));
    article.desc = desc.toString();
    if (article.code.isEmpty())
        article.code = article.desc;
    // Folders stop here, without texts, price or formulas. They keep cid_index, the key their
    // children are filed under.
    if (head.kind == folder_code)
        return zorv_add_article_to_dict(article);

    const QVariant full_text = table.value(ZorvTable::VWLTX);
    if (!ZorvTable::is_text(full_text))
        return report(function, table.field_refusal(ZorvTable::VWLTX));
    article.full_text = full_text.toString();
    const QVariant trade = table.value(ZorvTable::VWGEW);
    if (ZorvTable::is_text(trade))
        article.trade_value = m_records.shared_text(trade.toString());
    const QVariant unit = table.value(ZorvTable::VWDIM);
    if (ZorvTable::is_text(unit))
        article.unit_value = m_records.shared_text(unit.toString());
    // A component without a price gets an empty string, for which attributes_add() makes no row.
    article.price = prices_dict.value(article.cid_index);
    // A component's identifier served its price only: it holds no records.
    article.cid_index.clear();
    const QVariant block = table.value(ZorvTable::VWATR);
    if (ZorvTable::is_text(block) && tarvelo && tarvelo->formulas) {
        const DatabaseFormulas parts =
            m_records.formula_block(block.toString(), *tarvelo->formulas);
        article.formula = parts.formula;
        article.materiaux_dyn = parts.material;
        article.formula_obj = parts.filter;
        article.quantity = parts.quantity;
    }
    zorv_add_article_to_dict(article);
}

void ConvertZorvComposants::zorv_add_article_to_dict(const ZorvArticleComponent &article)
{
    // The size before the append is the index the article is about to take, so these two lines
    // cannot be swapped. Articles are kept even while streaming, because a later record may still
    // drop the rows and call for the full build.
    pid_dict[article.pid_index].append(m_articles.size());
    m_articles.append(article);
    stream_article(article);
}

void ConvertZorvComposants::stream_article(const ZorvArticleComponent &article)
{
    if (!m_streaming)
        return;
    // The parent must be on the branch being read, and the article after its elder siblings
    // in their sort order (a stable sort keeps equal indexes in the table's order).
    int parent = m_stream.size() - 1;
    // Searched from the deepest frame up: with the branch root, A, B, a record under A stops at 1,
    // and one whose parent is not on the branch ends at -1.
    while (parent >= 0 && m_stream.at(parent).cid != article.pid_index)
        --parent;
    if (parent < 0 || article.srt_index < m_stream.at(parent).last_srt)
        return stream_give_up();
    // The depth test below matches the build's: for a folder under the root, parent is 0 and 1 is
    // compared with the limit, just as m_building then holds the root alone.
    const bool folder = article.type_ele != component_code;
    // A folder met twice, or deeper than a catalog goes, is left to the build's checks.
    if (folder && (article.cid_index == cid_root || m_stream_folders.contains(article.cid_index) ||
                   parent + 1 > tree_depth_limit))
        return stream_give_up();
    // Frames below the parent can get no more children in tree order. Closing them leaves the
    // parent last, so a new folder's frame lands right after it.
    while (m_stream.size() > parent + 1)
        stream_close();
    m_stream[parent].last_srt = article.srt_index;
    // A folder's row waits for its first child, so a folder that stays empty gets none, as in the
    // build.
    stream_show(parent);
    if (folder) {
        m_stream_folders.insert(article.cid_index);
        m_stream.append(StreamFrame{
            article.cid_index, article.code, article.desc, CompactRows::top, false, {}});
        return;
    }
    // add_attribute() is given no node, so the attributes must follow their component before
    // another element is added.
    rows().add_element(m_stream.at(parent).node, ItemKind::component, article.code, article.desc);
    attributes_add(article);
    element_added();
}

void ConvertZorvComposants::stream_show(int frame)
{
    // The root frame starts as shown, so frame - 1 below is not reached with frame 0.
    if (m_stream.at(frame).shown)
        return;
    // Its parent was shown when the folder was read.
    const CompactRows::Node node =
        rows().add_element(m_stream.at(frame - 1).node, ItemKind::folder, m_stream.at(frame).code,
                           m_stream.at(frame).desc);
    m_stream[frame].node = node;
    m_stream[frame].shown = true;
    element_added();
}

void ConvertZorvComposants::stream_close()
{
    const StreamFrame closed = m_stream.takeLast();
    // Kept aside rather than told at once: if the stream is given up later, the build finds the
    // same empty folder and tells it itself.
    if (!closed.shown)
        m_stream_reports.append({empty_folder(closed.code), QStringLiteral("no children list")});
}

// Calling it again is harmless: the rows are already empty, so they are not restarted. pid_dict
// and m_articles stay untouched, as the build needs them.
void ConvertZorvComposants::stream_give_up()
{
    m_streaming = false;
    m_stream.clear();
    m_stream_folders.clear();
    m_stream_reports.clear();
    if (!rows().is_empty())
        start_rows_again();
}

void ConvertZorvComposants::stream_end()
{
    // The root frame goes too; being shown, it leaves no message.
    while (!m_stream.isEmpty())
        stream_close();
    // Told under the build's function name, so the log reads the same whichever way the rows were
    // made.
    for (const StreamReport &told : qAsConst(m_stream_reports))
        report(QStringLiteral("zorv_load_hierarchy"), told.message, told.detail);
    m_stream_reports.clear();
    m_stream_folders.clear();
}

QString ConvertZorvComposants::empty_folder(const QString &code)
{
    return tr("Le dossier « %1 » ne contient aucun élément : il est laissé de côté.").arg(code);
}

void ConvertZorvComposants::zorv_load_hierarchy(const QString &parent_id, CompactRows::Node parent)
{
    const QString function = QStringLiteral("zorv_load_hierarchy");
    // A copy is sorted, and stably: equal indexes keep the table's order, just as the stream
    // accepts an index equal to the last one.
    QVector<int> children = pid_dict.value(parent_id);
    std::stable_sort(children.begin(), children.end(), [this](int left, int right) {
        return m_articles.at(left).srt_index < m_articles.at(right).srt_index;
    });
    // Holds the folders from the root down to this one. The removal at the end lets a folder be
    // met again on another branch without being taken for its own ancestor.
    m_building.insert(parent_id);
    for (const int index : children) {
        const ZorvArticleComponent &article = m_articles.at(index);
        if (article.type_ele == component_code) {
            rows().add_element(parent, ItemKind::component, article.code, article.desc);
            attributes_add(article);
            element_added();
            continue;
        }
        if (!pid_dict.contains(article.cid_index)) {
            report(function, empty_folder(article.code), QStringLiteral("no children list"));
            continue;
        }
        if (m_building.contains(article.cid_index)) {
            report(function, reader_own_parent(article.code),
                   QStringLiteral("folder is its own ancestor"));
            continue;
        }
        // The catalog's depth rule: what lies deeper is left out, with its line.
        if (m_building.size() > tree_depth_limit) {
            report(function, reader_too_deep(article.code));
            continue;
        }
        const CompactRows::Node folder =
            rows().add_element(parent, ItemKind::folder, article.code, article.desc);
        element_added();
        zorv_load_hierarchy(article.cid_index, folder);
    }
    m_building.remove(parent_id);
}

void ConvertZorvComposants::attributes_add(const ZorvArticleComponent &article)
{
    // Pointers spare copying the texts; empty values get no row.
    const std::pair<const char *, const QString *> values[] = {
        {"202", &article.unit_value},  {"203", &article.price},      {"208", &article.full_text},
        {"209", &article.trade_value}, {"76", &article.formula_obj}, {"96", &article.materiaux_dyn},
        {"215", &article.quantity}};
    for (const auto &[number, value] : values) {
        if (!value->isEmpty())
            rows().add_attribute(QString::fromLatin1(number), *value);
    }
    // Unlike the others, this row is added even when empty. The unit's default formula stands in
    // when the record gave none and the formula services are present.
    QString formula = article.formula;
    if (formula.isEmpty() && tarvelo && tarvelo->formulas)
        formula = tarvelo->formulas->formula_get_default(article.unit_value);
    rows().add_attribute(QStringLiteral("267"), formula);
}

void ConvertZorvComposants::report(const QString &function, const QString &message,
                                   const QString &detail)
{
    report_reader_error(errors_list, QStringLiteral("ConvertZorvComposants"), function, message,
                        detail);
}
