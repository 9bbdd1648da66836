/*
 * Turns a favourites XML file into one folder of materials with their attribute rows. load() reads
 * the whole file into memory and parses it, collect_sets() flattens the tree into lists of number
 * and value, and material_add() builds a material from each list that has a usable code, calling
 * attribute_add() for its attributes. The folder is filled first and joins the model's root last.
 * append() deletes a row that is refused, so pointers into a row may be used only after it
 * returned true. Each way out of load() goes through end_loading(), to match start_loading().
 */
#include "convertfavorite.h"

#include "readermessages.h"
#include "readerrows.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/readlimits.h"
#include "foundation/xmltools.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include "tree/catalogitem.h"

#include <QFile>
#include <QSet>

#include <libxml/parser.h>

#include <memory>

namespace {

// Numbers with a part of their own in material_add(): 118 chooses the list handed to 111, 207
// gives the material's description, and 508 replaces a blank code.
const QString number_118 = QStringLiteral("118");
const QString number_111 = QStringLiteral("111");
const QString number_207 = QStringLiteral("207");
const QString number_508 = QStringLiteral("508");
const char *const tag_set = "VTX_ATTRIB_SET";
const char *const tag_number = "IFNR";
const char *const tag_value = "VALUE";

// Looks at direct children only and returns the first match. The name is compared with its case;
// `element` must not be null.
xmlNodePtr first_child(xmlNodePtr element, const char *tag)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, BAD_CAST tag))
            return child;
    }
    return nullptr;
}

// The value of a number in a set, and whether the set holds it.
const QString *find_value(const QVector<QPair<QString, QString>> &set, const QString &number)
{
    // The pointer leads into `set` and holds only while the set is unchanged. Null means the
    // number is absent, which callers treat differently from a value that is present but empty.
    for (const auto &entry : set) {
        if (entry.first == number)
            return &entry.second;
    }
    return nullptr;
}

// The group tables differ in length, hence the template on N.
template <std::size_t N>
bool in_group(const std::array<AttributeValue, N> &table, const QString &number)
{
    for (const AttributeValue &entry : table) {
        if (entry.number == number)
            return true;
    }
    return false;
}

} // namespace

ConvertFavorite::ConvertFavorite(TarveloDatas *tarvelo, const QString &file_path,
                                 const QString &bdd_title, bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
}

const QStringList &ConvertFavorite::excluded_numbers()
{
    // Built once, on the first call. collect_sets() compares these as text after trimming and
    // drops the matches, so nothing later sees them. Adding the number held in
    // attribut_default_obj.current would make material_add() find no code and skip each set.
    static const QStringList numbers = {
        "4",    "10",   "94",   "101",  "102",  "103",  "104",  "105",  "106",  "108",  "109",
        "112",  "113",  "114",  "115",  "116",  "117",  "119",  "133",  "155",  "156",  "157",
        "161",  "169",  "171",  "177",  "210",  "253",  "254",  "255",  "267",  "331",  "333",
        "334",  "336",  "337",  "338",  "348",  "373",  "379",  "383",  "689",  "748",  "749",
        "979",  "1414", "1442", "1958", "1959", "1960", "1978", "1979", "2100", "2101", "2102",
        "2103", "2105", "2110", "2111", "2112", "2113", "2114", "2160", "4302", "4303"};
    return numbers;
}

bool ConvertFavorite::load()
{
    start_loading();
    // The user gets `message` alone; `detail` goes to the log only. It ends the loading and
    // returns false, so each refusal below can be a single return statement.
    const auto failed = [this](const QString &message, const QString &detail = QString()) {
        errors_list.append(message);
        log(QStringLiteral("run"),
            file_path + QStringLiteral(" : ") + message +
                (detail.isEmpty() ? QString() : QStringLiteral(" -- ") + detail));
        end_loading();
        return false;
    };
    if (!tarvelo || !creation)
        return failed(reader_stopped(file_path), QStringLiteral("no host data"));

    // Checked before readAll(), which takes the whole file into memory.
    const QString too_large = file_size_refusal(file_path);
    if (!too_large.isEmpty())
        return failed(too_large);
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(reader_cannot_open(file_path), file.errorString());
    const QByteArray content = file.readAll();
    file.close();

    // Recovering mode passes over what is malformed; the network, external entities and
    // entity substitution stay off, entity declarations are refused as in every XML file read
    // (xmltools.h) and the parser's size limits stay on.
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(),
                                                                         &xmlFreeParserCtxt);
    if (!context)
        return failed(reader_stopped(file_path), QStringLiteral("no parser"));
    // Has to be set on the context before the parse below, since it acts while declarations are
    // being read.
    xml_refuse_entities(context.get());
    const QByteArray url = QFile::encodeName(file_path);
    const XmlDocument document(xmlCtxtReadMemory(
        context.get(), content.constData(), content.size(), url.constData(), nullptr,
        XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
            XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA));
    const QString entities = tr("Le fichier %1 déclare des entités XML, que le programme ne lit "
                                "pas : enregistrez-le de nouveau depuis Tarvelo.")
                                 .arg(file_path);
    // Tested before the missing root, so that a file refused for its entities gets the message
    // that says so rather than the general one.
    if (xml_entities_refused(context.get()))
        return failed(entities, QStringLiteral("the document declares entities"));
    const xmlError *error = xmlCtxtGetLastError(context.get());
    // An entity that would blow up (a "billion laughs" file) is refused, not recovered.
    if (error && error->code == XML_ERR_ENTITY_LOOP)
        return failed(entities, QString::fromUtf8(error->message).trimmed());
    // In recovering mode an error may be recorded although a usable tree came out, so an error
    // alone does not stop the reading; only a missing document or root does. The message text
    // belongs to the context, which must still be alive here.
    if (!document || !document.root())
        return failed(reader_no_root(file_path), error && error->message
                                                     ? QString::fromUtf8(error->message).trimmed()
                                                     : QStringLiteral("no root element"));

    QVector<AttributeSet> sets;
    collect_sets(document.root(), sets);

    // A row without its full number of cells cannot be used: folder.first() below needs at least
    // one. It has no owner yet, so it is deleted here.
    const CatalogRow folder = creation->folder_line(folder_title(), QString(), QString(), false);
    if (folder.size() != col_cat_count) {
        qDeleteAll(folder);
        return failed(reader_stopped(file_path), QStringLiteral("no folder row"));
    }
    for (const AttributeSet &set : qAsConst(sets))
        material_add(folder.first(), set);
    append(cat_model->root(), folder);
    end_loading();
    return true;
}

QString ConvertFavorite::folder_title() const
{
    QString title = tr("Favoris Tarvelo");
    // The first ending that matches wins, and case counts. With no match the title stays without
    // an element kind.
    for (const auto &favorite : app_text.favorites_dict()) {
        if (file_path.endsWith(favorite.first)) {
            title += QLatin1Char(' ') + favorite.second;
            break;
        }
    }
    return title;
}

void ConvertFavorite::collect_sets(xmlNodePtr root, QVector<AttributeSet> &sets) const
{
    const QStringList &excluded = excluded_numbers();
    // Depth first in document order, without recursion.
    xmlNodePtr node = root;
    // Goes down to the first child if there is one, otherwise to the next sibling, otherwise up to
    // the nearest ancestor that has one. A set found inside another set is therefore collected as
    // a set of its own too.
    while (node) {
        const bool is_set =
            node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST tag_set);
        if (is_set) {
            AttributeSet set;
            for (xmlNodePtr entry = node->children; entry; entry = entry->next) {
                if (entry->type != XML_ELEMENT_NODE)
                    continue;
                const QString number = xml_get_value(first_child(entry, tag_number)).trimmed();
                xmlNodePtr value = first_child(entry, tag_value);
                // An entry without a number or without a value element is passed over. A value
                // element that is present but empty is kept, as an empty text.
                if (number.isEmpty() || !value || excluded.contains(number))
                    continue;
                const QString text = xml_get_value(value);
                bool replaced = false;
                // A repeated number keeps its first place and takes the last value: 207=A, 508=B,
                // 207=C gives 207=C, 508=B.
                for (auto &known : set) {
                    if (known.first == number) {
                        known.second = text;
                        replaced = true;
                        break;
                    }
                }
                if (!replaced)
                    set.append({number, text});
            }
            // A set left with no entries is appended as well; material_add() returns on it because
            // it finds no code.
            sets.append(set);
        }
        // Only elements are entered: the children of an entity reference node lead to its
        // declaration, outside this tree.
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            continue;
        }
        // Climbing stops at `root`, so that siblings of the root, such as a trailing comment, are
        // not walked.
        while (node && !node->next && node != root)
            node = node->parent;
        if (!node || node == root)
            break;
        node = node->next;
    }
}

void ConvertFavorite::material_add(QStandardItem *folder, const AttributeSet &set)
{
    // Number 508 stands in only when the code is present but blank. A set that lacks the code
    // number gives no material even if it holds 508, and neither does one where both are blank.
    const QString &code_number = attribut_default_obj.current;
    const QString *code = find_value(set, code_number);
    if (!code)
        return;
    if (code->trimmed().isEmpty()) {
        code = find_value(set, number_508);
        if (!code)
            return;
    }
    const QString name = code->trimmed();
    if (name.isEmpty())
        return;
    const QString *description = find_value(set, number_207);
    const CatalogRow row =
        creation->material_line(name, description ? *description : QString(), 0, false);
    // On refusal the row is already deleted, so row.first() must not be read before this test.
    if (!append(folder, row))
        return;
    QStandardItem *material = row.first();
    // The fallback serves only for an absent number; an empty value in the set stays empty.
    const auto value_or = [&set](const QString &number, QStringView fallback) {
        const QString *value = find_value(set, number);
        return value ? *value : fallback.toString();
    };

    QStringList done;
    for (const auto &entry : set) {
        const QString &number = entry.first;
        // The code and the description were already given to material_line(). Number 508 is not
        // skipped, so it also gets its own attribute row when it supplied the name.
        if (done.contains(number) || number == code_number || number == number_207)
            continue;
        // A group is written whole when its first number comes up, members missing from the set
        // taking the table's value. Its other numbers are skipped on their own, so a set without
        // the first number gets no row of that group.
        if (in_group(attribute_val_layer, number)) {
            if (number != attribute_val_layer_first)
                continue;
            for (const AttributeValue &member : attribute_val_layer) {
                const QString member_number = member.number.toString();
                if (tarvelo->attributes_dict.contains(member_number))
                    attribute_add(material, member_number, value_or(member_number, member.value),
                                  nullptr, done);
            }
        } else if (in_group(attribute_val_fill, number)) {
            if (number != attribute_val_fill_first)
                continue;
            // The type is looked up in the whole set, wherever 118 stands in it, with "0" when
            // absent. The resulting list goes to 111 alone, which is added without asking
            // attributes_dict.
            const QString type = value_or(number_118, u"0");
            QStandardItemModel *list = filling_list(tarvelo, type);
            for (const AttributeValue &member : attribute_val_fill) {
                const QString member_number = member.number.toString();
                if (member_number == number_111)
                    attribute_add(material, member_number, value_or(member_number, member.value),
                                  list, done);
                else if (tarvelo->attributes_dict.contains(member_number))
                    attribute_add(material, member_number, value_or(member_number, member.value),
                                  nullptr, done);
            }
        } else if (in_group(attribute_val_room, number)) {
            if (number != attribute_val_room_first)
                continue;
            for (const AttributeValue &member : attribute_val_room) {
                const QString member_number = member.number.toString();
                if (tarvelo->attributes_dict.contains(member_number))
                    attribute_add(material, member_number, value_or(member_number, member.value),
                                  nullptr, done);
            }
        } else if (tarvelo->attributes_dict.contains(number)) {
            attribute_add(material, number, entry.second, nullptr, done);
        } else {
            log(QStringLiteral("material_add"), QStringLiteral("unknown attribute : ") + number);
        }
    }
}

void ConvertFavorite::attribute_add(QStandardItem *material, const QString &number,
                                    const QString &value, QStandardItemModel *list,
                                    QStringList &done)
{
    if (done.contains(number))
        return;
    // Noted before the insertion, so a number whose row is refused is not tried again for this
    // material.
    done.append(number);
    const CatalogItem *element = CatalogItem::from(material);
    // The place is worked out against the rows the material has at this moment, so it must be
    // asked anew for each attribute.
    const int position = element ? element->get_attribute_insertion_index(number) : -1;
    append(material, creation->attribute_line(value, number, list), position);
}

bool ConvertFavorite::append(QStandardItem *parent, const CatalogRow &row, int position)
{
    // Takes over the row: on true it belongs to the parent, on false its cells are deleted. The
    // size is tested first, so insert_catalog_row() never receives an incomplete row.
    if (row.size() == col_cat_count &&
        insert_catalog_row(parent, position, row, QStringLiteral("ConvertFavorite"),
                           QStringLiteral("append")))
        return true;
    qDeleteAll(row);
    return false;
}

void ConvertFavorite::log(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("convert_favorite"), QStringLiteral("ConvertFavorite"), function, detail});
}
