#include "libraryrowsmodel.h"

#include "conversion/compactrowmaker.h"

#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QString number_207 = QStringLiteral("207");

// Flags of a node during a search.
constexpr quint8 matched = 1;       // its own text, or one of its attribute rows', matches
constexpr quint8 shown_by_text = 2; // shown by the text filter: matched, or a row below it
constexpr quint8 child_by_text = 4; // a child is shown by the text filter
constexpr quint8 shown = 8;         // shown once the kinds searched are kept
constexpr quint8 child_shown = 16;  // a child is shown

int kind_slot(ItemKind kind)
{
    return int(kind) - int(ItemKind::folder);
}

} // namespace

// Whether a text matches a search: compared as text for a typed text (as the catalog views'
// filters do, which is several times faster than the expression), else by the expression.
class LibraryRowsModel::Matcher
{
public:
    Matcher(const Search &search, bool literal)
        : m_literal(literal && search.mode >= 0 && search.mode <= 3), m_text(search.text),
          m_mode(search.mode), m_case(search.case_option & QRegularExpression::CaseInsensitiveOption
                                          ? Qt::CaseInsensitive
                                          : Qt::CaseSensitive),
          m_expression(search.text, search.case_option)
    {
        // Latin-1 texts are compared as they are stored, each character folded as Qt folds it
        // without case (µ becomes a Greek letter), against the typed text folded once.
        const bool folded = m_case == Qt::CaseInsensitive;
        const auto fold = [folded](ushort unit) {
            return char16_t(folded ? QChar(unit).toCaseFolded().unicode() : unit);
        };
        for (int character = 0; character < 256; ++character)
            m_latin1_folded[size_t(character)] = fold(ushort(character));
        m_text_folded.reserve(size_t(m_text.size()));
        for (const QChar character : qAsConst(m_text))
            m_text_folded.push_back(fold(character.unicode()));
    }

    bool operator()(QStringView value) const
    {
        if (!m_literal)
            return m_expression.match(value.toString()).hasMatch();
        switch (m_mode) {
        case 1:
            return value.compare(QStringView(m_text), m_case) == 0;
        case 2:
            return value.startsWith(QStringView(m_text), m_case);
        case 3:
            return value.endsWith(QStringView(m_text), m_case);
        default:
            return value.contains(QStringView(m_text), m_case);
        }
    }
    // A text of the rows, as it is stored.
    bool operator()(const CompactRows::Text &value) const
    {
        // A typed text longer than the value is never in it.
        if (m_literal && value.size() < m_text.size())
            return false;
        return value.visit([this](auto held) { return matches(held); });
    }

private:
    bool matches(QStringView text) const { return (*this)(text); }
    bool matches(QLatin1String text) const
    {
        // An expression is matched against the text widened into a buffer kept from text to
        // text: Qt would widen it into a new one at every match.
        if (!m_literal)
            return (*this)(widened(text));
        const uchar *bytes = reinterpret_cast<const uchar *>(text.data());
        const int length = text.size();
        const int wanted = int(m_text_folded.size());
        const auto equal_at = [&](int at) {
            for (int index = 0; index < wanted; ++index) {
                if (m_latin1_folded[bytes[at + index]] != m_text_folded[size_t(index)])
                    return false;
            }
            return true;
        };
        switch (m_mode) {
        case 1:
            return length == wanted && equal_at(0);
        case 2:
            return length >= wanted && equal_at(0);
        case 3:
            return length >= wanted && equal_at(length - wanted);
        default:
            if (wanted == 0)
                return true;
            for (int at = 0; at + wanted <= length; ++at) {
                if (m_latin1_folded[bytes[at]] == m_text_folded.front() && equal_at(at))
                    return true;
            }
            return false;
        }
    }
    QStringView widened(QLatin1String text) const
    {
        const size_t length = size_t(text.size());
        if (m_wide.size() < length)
            m_wide.resize(length);
        std::transform(text.begin(), text.end(), m_wide.begin(),
                       [](char character) { return char16_t(uchar(character)); });
        return QStringView(m_wide.data(), qsizetype(length));
    }

    bool m_literal;
    QString m_text;
    int m_mode;
    Qt::CaseSensitivity m_case;
    QRegularExpression m_expression;
    std::array<char16_t, 256> m_latin1_folded;
    std::vector<char16_t> m_text_folded;
    mutable std::vector<char16_t> m_wide;
};

LibraryRowsModel::LibraryRowsModel(TarveloDatas *tarvelo, QObject *parent)
    : QAbstractItemModel(parent), m_tarvelo(tarvelo), m_made_model(new CatalogModel(this))
{
    // The readers make their elements without tooltips.
    m_looks.emplace_back(new Folder(QString(), false));
    m_looks.emplace_back(new Material(QString(), 0, false));
    m_looks.emplace_back(new Component(QString(), false));
    m_looks.emplace_back(new Link(QString(), false));
}

LibraryRowsModel::~LibraryRowsModel() = default;

const QString &LibraryRowsModel::kind_code(ItemKind kind)
{
    return item_kind_code(kind);
}

bool LibraryRowsModel::folder_of_components(Node node) const
{
    if (m_rows == nullptr || !m_rows->contains(node) || m_rows->kind(node) != ItemKind::folder)
        return false;
    for (int row = 0; row < m_rows->child_count(node); ++row) {
        if (m_rows->kind(m_rows->child(node, row)) == ItemKind::component)
            return true;
    }
    return false;
}

const CatalogItem *LibraryRowsModel::look_of(ItemKind kind) const
{
    const int slot = kind_slot(kind);
    return slot >= 0 && slot < int(m_looks.size()) ? m_looks[size_t(slot)].get() : nullptr;
}

void LibraryRowsModel::set_rows(std::unique_ptr<CompactRows> rows)
{
    // The rows shown while they were read are kept with what they show, unless the reading
    // took back what it had read.
    if (rows && rows.get() == m_rows && rows->element_count() >= m_published) {
        m_owned = std::move(rows);
        publish();
        return;
    }
    const CompactRows *shown = rows.get();
    install(shown, std::move(rows));
}

void LibraryRowsModel::show_reading(const CompactRows *rows)
{
    install(rows, nullptr);
}

void LibraryRowsModel::install(const CompactRows *rows, std::unique_ptr<CompactRows> owned)
{
    beginResetModel();
    forget_made();
    m_rows = rows;
    m_owned = std::move(owned);
    m_published = 0;
    m_shown.clear();
    m_given.clear();
    m_searching = false;
    m_found_children.clear();
    m_found_row = std::vector<qint32>();
    m_plain_columns.clear();
    m_shown_texts.clear();
    endResetModel();
    publish();
}

bool LibraryRowsModel::has_rows() const
{
    return m_rows && m_published > 0 && m_shown.value(CompactRows::top) > 0;
}

void LibraryRowsModel::set_title(const QString &title)
{
    m_title = title;
    // The description's title follows the interface language.
    emit headerDataChanged(Qt::Horizontal, 0, col_cat_count - 1);
}

void LibraryRowsModel::publish()
{
    if (!m_rows || m_searching)
        return;
    const Node last = m_rows->element_count();
    if (last <= m_published)
        return;
    // Children of new elements come with them; the rows shown before grow with the signals.
    QVector<QPair<Node, int>> grown;
    for (Node node = m_published + 1; node <= last; ++node) {
        const Node parent = m_rows->parent(node);
        if (parent != CompactRows::top && parent > m_published) {
            ++m_shown[parent];
            continue;
        }
        if (grown.isEmpty() || grown.last().first != parent) {
            auto found =
                std::find_if(grown.begin(), grown.end(), [parent](const QPair<Node, int> &entry) {
                    return entry.first == parent;
                });
            if (found == grown.end()) {
                grown.append({parent, 1});
                continue;
            }
            ++found->second;
            continue;
        }
        ++grown.last().second;
    }
    m_published = last;
    for (const auto &[parent, added] : qAsConst(grown)) {
        // A parent the view was not given yet shows its rows once it is.
        if (parent != CompactRows::top && !index_of(parent).isValid()) {
            m_shown[parent] += added;
            continue;
        }
        // Past the rows given to the view, the new rows wait for it to ask.
        const int given = given_count(parent);
        const int limit = m_given.value(parent, fetch_rows);
        const int now_given = std::min(m_shown.value(parent) + added, limit);
        if (now_given <= given) {
            m_shown[parent] += added;
            continue;
        }
        beginInsertRows(parent == CompactRows::top ? QModelIndex() : index_of(parent), given,
                        now_given - 1);
        m_shown[parent] += added;
        endInsertRows();
    }
}

int LibraryRowsModel::given_count(Node node) const
{
    return std::min(shown_count(node), m_given.value(node, fetch_rows));
}

bool LibraryRowsModel::canFetchMore(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != col_cat_value)
        return false;
    const Node element = node(parent);
    return given_count(element) < shown_count(element);
}

void LibraryRowsModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const Node element = node(parent);
    if (m_given_now.contains(element))
        return;
    if (m_given_now.isEmpty())
        QTimer::singleShot(0, this, [this] { m_given_now.clear(); });
    m_given_now.insert(element);
    const int given = given_count(element);
    give(element, given + std::max(given, int(fetch_rows)));
}

void LibraryRowsModel::give(Node node, int count)
{
    const int given = given_count(node);
    count = std::min(count, shown_count(node));
    if (count <= given)
        return;
    if (node != CompactRows::top && !index_of(node).isValid()) {
        m_given[node] = count;
        return;
    }
    beginInsertRows(node == CompactRows::top ? QModelIndex() : index_of(node), given, count - 1);
    m_given[node] = count;
    endInsertRows();
}

bool LibraryRowsModel::fetch_through(Node node)
{
    if (!m_rows || node == CompactRows::top || shown_row(node) < 0)
        return false;
    QVector<Node> path;
    for (Node step = node; step != CompactRows::top; step = m_rows->parent(step))
        path.prepend(step);
    for (const Node step : qAsConst(path)) {
        const Node parent = m_rows->parent(step);
        if (!index_of(parent).isValid() && parent != CompactRows::top)
            return false;
        give(parent, shown_row(step) + 1);
    }
    return index_of(node).isValid();
}

LibraryRowsModel::Node LibraryRowsModel::node(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this ? Node(index.internalId()) : CompactRows::top;
}

int LibraryRowsModel::shown_count(Node node) const
{
    if (!m_rows)
        return 0;
    if (m_searching)
        return m_found_children.value(node).size();
    return m_shown.value(node);
}

LibraryRowsModel::Node LibraryRowsModel::shown_child(Node node, int row) const
{
    if (m_searching) {
        const auto found = m_found_children.constFind(node);
        return found != m_found_children.constEnd() && row >= 0 && row < found->size()
                   ? found->at(row)
                   : CompactRows::top;
    }
    return row < m_shown.value(node) ? m_rows->child(node, row) : CompactRows::top;
}

QString LibraryRowsModel::shown_start(const QString &text)
{
    return text.size() > shown_length ? text.left(shown_length) + QChar(0x2026) : text;
}

QHash<LibraryRowsModel::Node, QVector<int>> LibraryRowsModel::holder_rows() const
{
    QHash<Node, QVector<int>> holders;
    if (!m_rows)
        return holders;
    const auto add = [&](Node node, int count) {
        if (count <= 0 || node == CompactRows::top)
            return;
        const int row = shown_row(node);
        const Node parent = m_rows->parent(node);
        if (row >= 0 && row < given_count(parent))
            holders[parent].append(row);
    };
    if (m_searching) {
        for (auto found = m_found_children.cbegin(); found != m_found_children.cend(); ++found)
            add(found.key(), found->size());
    } else {
        for (auto shown = m_shown.cbegin(); shown != m_shown.cend(); ++shown)
            add(shown.key(), shown.value());
    }
    for (QVector<int> &rows : holders)
        std::sort(rows.begin(), rows.end());
    return holders;
}

int LibraryRowsModel::shown_row(Node node) const
{
    if (m_searching)
        return node < m_found_row.size() ? m_found_row[node] : -1;
    return node <= m_published ? m_rows->row(node) : -1;
}

QModelIndex LibraryRowsModel::index_of(Node node, int column) const
{
    if (!m_rows || node == CompactRows::top || column < 0 || column >= col_cat_count)
        return QModelIndex();
    const int row = shown_row(node);
    return row < 0 || row >= given_count(m_rows->parent(node))
               ? QModelIndex()
               : createIndex(row, column, quintptr(node));
}

QModelIndex LibraryRowsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!m_rows || column < 0 || column >= col_cat_count || row < 0)
        return QModelIndex();
    const Node element = node(parent);
    if (row >= given_count(element))
        return QModelIndex();
    const Node child = shown_child(element, row);
    return child == CompactRows::top ? QModelIndex() : createIndex(row, column, quintptr(child));
}

QModelIndex LibraryRowsModel::parent(const QModelIndex &child) const
{
    const Node element = node(child);
    if (element == CompactRows::top)
        return QModelIndex();
    return index_of(m_rows->parent(element));
}

int LibraryRowsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != col_cat_value)
        return 0;
    return given_count(node(parent));
}

int LibraryRowsModel::columnCount(const QModelIndex &) const
{
    return col_cat_count;
}

bool LibraryRowsModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

Qt::ItemFlags LibraryRowsModel::flags(const QModelIndex &index) const
{
    const Node element = node(index);
    if (element == CompactRows::top)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    // Rows that never hold rows are neither walked nor remembered by the view when it opens
    // every row: links, and once the rows are read, every element without children.
    if (m_rows->kind(element) == ItemKind::link || (m_owned && m_rows->child_count(element) == 0))
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QVariant LibraryRowsModel::data(const QModelIndex &index, int role) const
{
    const Node element = node(index);
    if (element == CompactRows::top)
        return QVariant();
    const ItemKind kind = m_rows->kind(element);
    if (role == type_role)
        return kind_code(kind);
    switch (index.column()) {
    case col_cat_value:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_rows->name(element).toString();
        if (role == Qt::DecorationRole || role == Qt::FontRole || role == Qt::ForegroundRole) {
            const CatalogItem *look = look_of(kind);
            return look ? look->data(role) : QVariant();
        }
        return QVariant();
    case col_cat_desc:
        return role == Qt::DisplayRole || role == Qt::EditRole
                   ? QVariant(shown_start(m_rows->description(element).toString()))
                   : QVariant();
    case col_cat_number:
        return role == Qt::DisplayRole || role == Qt::EditRole
                   ? QVariant(attribut_default_obj.current)
                   : QVariant();
    default:
        return QVariant();
    }
}

QVariant LibraryRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section == col_cat_value)
            return m_title;
        if (section == col_cat_desc)
            return QCoreApplication::translate("CatalogModel", "Description");
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

// -------------------------------------------------------------------------------------------
// Search

bool LibraryRowsModel::shows_as_stored(const CompactRows::Attribute &attribute)
{
    // The description has no column of its own.
    if (m_plain_columns.size() <= size_t(attribute.column + 1))
        m_plain_columns.resize(size_t(attribute.column + 1) + 1, -1);
    qint8 &plain = m_plain_columns[size_t(attribute.column + 1)];
    if (plain < 0) {
        Creation *creation = m_tarvelo ? m_tarvelo->creation_line : nullptr;
        plain = creation == nullptr || creation->keeps_value_as_given(attribute.number.toString());
    }
    return plain;
}

QString LibraryRowsModel::shown_text(Node node, const CompactRows::Attribute &attribute)
{
    // A filling's text depends on its element's list: found each time.
    if (attribute.filling_list)
        return CompactRowMaker(*m_rows, m_tarvelo).attribute_text(node, attribute);
    const QPair<int, QString> key(attribute.column, attribute.value.toString());
    const auto known = m_shown_texts.constFind(key);
    if (known != m_shown_texts.constEnd())
        return known.value();
    const QString text = CompactRowMaker(*m_rows, m_tarvelo).attribute_text(node, attribute);
    // Values repeat (units, prices): the texts of the last ones met are kept, never all.
    if (m_shown_texts.size() >= shown_texts_limit)
        m_shown_texts.clear();
    m_shown_texts.insert(key, text);
    return text;
}

bool LibraryRowsModel::filter(const Search &search, const Matcher &matches,
                              std::vector<quint8> &flags, const std::function<void()> &progress)
{
    const Node last = m_published;
    flags.assign(size_t(last) + 1, 0);
    const bool in_numbers = search.column == col_cat_number;
    // In the value column the rows must be of the kinds and of the number searched.
    const QString number = in_numbers ? QString() : search.number;
    const QString &code_number = attribut_default_obj.current;
    const QRegularExpression kinds_pattern(search.kinds, QRegularExpression::CaseInsensitiveOption);
    bool kind_searched[4];
    bool kind_filtered[4];
    for (int slot = 0; slot < 4; ++slot) {
        const QString &code = kind_code(ItemKind(int(ItemKind::folder) + slot));
        kind_searched[slot] = search.kinds.isEmpty() || kinds_pattern.match(code).hasMatch();
        kind_filtered[slot] = in_numbers || search.kinds.isEmpty() || search.kinds.contains(code);
    }
    // The number column: every element row carries the code's number, each attribute row its own.
    const bool code_number_matches = matches(code_number);
    QVector<qint8> column_matches(m_rows->column_count(), -1);
    const bool description_number_matches = matches(number_207);

    constexpr Node rows_between_progress = 4096;
    for (Node node = last; node > CompactRows::top; --node) {
        if (progress && node % rows_between_progress == 0)
            progress();
        const ItemKind kind = m_rows->kind(node);
        const int slot = kind_slot(kind);
        quint8 &state = flags[node];
        bool own = false;
        if (in_numbers) {
            own = code_number_matches;
            // The description's row (207), which links have not.
            if (!own && kind != ItemKind::link)
                own = description_number_matches;
            if (!own) {
                m_rows->visit_attributes(node, [&](const CompactRows::Attribute &attribute) {
                    qint8 &known = column_matches[attribute.column];
                    if (known < 0)
                        known = matches(attribute.number);
                    own = known;
                    return !own;
                });
            }
        } else if (kind_filtered[slot]) {
            own = (number.isEmpty() || number == code_number) && matches(m_rows->name(node));
            // Values are compared as they are stored, unless their rows show them otherwise.
            const auto value_matches = [&](const CompactRows::Attribute &attribute) {
                return shows_as_stored(attribute) ? matches(attribute.value)
                                                  : matches(shown_text(node, attribute));
            };
            if (!own && kind != ItemKind::link && (number.isEmpty() || number == number_207)) {
                own =
                    value_matches({-1, QStringView(number_207), m_rows->description(node), false});
            }
            if (!own) {
                m_rows->visit_attributes(node, [&](const CompactRows::Attribute &attribute) {
                    if (!number.isEmpty() && attribute.number != number)
                        return true;
                    own = value_matches(attribute);
                    return !own;
                });
            }
        }
        if (own)
            state |= matched;
        if (own || (state & child_by_text))
            state |= shown_by_text;
        if ((state & shown_by_text) && (kind_searched[slot] || (state & child_shown)))
            state |= shown;
        const Node parent = m_rows->parent(node);
        if (state & shown_by_text)
            flags[parent] |= child_by_text;
        if (state & shown)
            flags[parent] |= child_shown;
    }
    return flags[CompactRows::top] & child_shown;
}

bool LibraryRowsModel::search(const Search &search, QVector<Node> *hits,
                              const std::function<void()> &progress)
{
    if (!m_rows || search.text.isEmpty())
        return false;
    std::vector<quint8> flags;
    bool found = filter(search, Matcher(search, true), flags, progress);
    // A typed text that finds nothing is tried as a regular expression. Without a character
    // of their own to expressions, the expression is the text itself, found anywhere in the
    // values: it is looked for so, as text (several times faster), and not looked for again
    // where that was the search made.
    if (!found && search.mode != 4 && search.column != col_cat_number &&
        QRegularExpression(search.text).isValid()) {
        static const QRegularExpression special(QStringLiteral("[\\\\^$.|?*+()\\[\\]{}]"));
        if (search.text.contains(special)) {
            found = filter(search, Matcher(search, false), flags, progress);
        } else if (search.mode != 0) {
            Search anywhere = search;
            anywhere.mode = 0;
            found = filter(anywhere, Matcher(anywhere, true), flags, progress);
        }
    }
    // The texts found for this search are not kept for the next.
    m_shown_texts = QHash<QPair<int, QString>, QString>();
    if (!found)
        return false;

    beginResetModel();
    m_searching = true;
    m_given.clear();
    m_found_children.clear();
    m_found_row.assign(size_t(m_published) + 1, -1);
    const QRegularExpression kinds_pattern(search.kinds, QRegularExpression::CaseInsensitiveOption);
    // The rows searched: those a reading still going on published meanwhile are not.
    const Node searched = Node(flags.size()) - 1;
    for (Node node = 1; node <= searched; ++node) {
        if (!(flags[node] & shown))
            continue;
        QVector<Node> &siblings = m_found_children[m_rows->parent(node)];
        m_found_row[node] = siblings.size();
        siblings.append(node);
        if (hits && (flags[node] & matched) &&
            (search.kinds.isEmpty() ||
             kinds_pattern.match(kind_code(m_rows->kind(node))).hasMatch()))
            hits->append(node);
    }
    endResetModel();
    return true;
}

bool LibraryRowsModel::search_clear()
{
    if (!m_searching)
        return false;
    beginResetModel();
    m_searching = false;
    m_given.clear();
    m_found_children.clear();
    m_found_row = std::vector<qint32>();
    endResetModel();
    return true;
}

// -------------------------------------------------------------------------------------------
// Made rows

QStandardItem *LibraryRowsModel::made(Node node, bool branch, const std::function<void()> &building)
{
    if (!m_rows || node == CompactRows::top || !m_rows->contains(node))
        return nullptr;
    // A row made without its branch is made again for one that wants it.
    QStandardItem *known = m_made_cells.value(node);
    if (known != nullptr && (!branch || !m_made_alone.contains(node)))
        return known;
    CompactRowMaker maker(*m_rows, m_tarvelo);
    maker.set_building(building);
    const CatalogRow row = maker.make(node, false);
    if (row.isEmpty() || !m_made_model->appendRow(row)) {
        qDeleteAll(row);
        logger.print({QStringLiteral("library"), QStringLiteral("LibraryRowsModel"),
                      QStringLiteral("made"), QStringLiteral("no row for %1").arg(node)});
        return nullptr;
    }
    // The branch comes into the model a block of rows at a time: a whole list's rows, brought
    // at once, would be walked cell by cell without a pause.
    constexpr int block = 4096;
    const int children = branch ? m_rows->child_count(node) : 0;
    QList<CatalogRow> rows;
    for (int k = 0; k < children; ++k) {
        const CatalogRow line = maker.make(m_rows->child(node, k));
        if (!line.isEmpty())
            rows.append(line);
        if (rows.size() < block && k + 1 < children)
            continue;
        if (!insert_catalog_rows(row.first(), -1, rows, QStringLiteral("LibraryRowsModel"),
                                 QStringLiteral("made"))) {
            for (const CatalogRow &refused : qAsConst(rows))
                qDeleteAll(refused);
        }
        rows.clear();
        if (building)
            building();
    }
    m_made_cells.insert(node, row.first());
    if (branch)
        m_made_alone.remove(node);
    else
        m_made_alone.insert(node);
    return row.first();
}

void LibraryRowsModel::forget_made(const std::function<void()> &building)
{
    if (building) {
        // A whole list's made rows are noted in tables of hundreds of thousands of entries,
        // which take a few tenths of a second to let go: a block at a time.
        constexpr int block = 4096;
        int erased = 0;
        for (auto cell = m_made_cells.begin(); cell != m_made_cells.end();) {
            cell = m_made_cells.erase(cell);
            if (++erased % block == 0)
                building();
        }
        for (auto alone = m_made_alone.begin(); alone != m_made_alone.end();) {
            alone = m_made_alone.erase(alone);
            if (++erased % block == 0)
                building();
        }
    }
    m_made_cells.clear();
    m_made_alone.clear();
    if (building) {
        for (int row = 0; row < m_made_model->rowCount(); ++row)
            free_in_blocks(m_made_model->item(row, col_cat_value), building);
    }
    m_made_model->removeRows(0, m_made_model->rowCount());
}

void LibraryRowsModel::free_in_blocks(QStandardItem *element, const std::function<void()> &building)
{
    constexpr int block = 4096;
    if (element == nullptr)
        return;
    for (int row = 0; row < element->rowCount(); ++row) {
        QStandardItem *child = element->child(row, col_cat_value);
        if (child != nullptr && child->rowCount() > block)
            free_in_blocks(child, building);
    }
    while (element->rowCount() > 0) {
        const int count = qMin(block, element->rowCount());
        element->removeRows(element->rowCount() - count, count);
        building();
    }
}
