/*
 * Flattens a catalog tree into rows of four texts and writes them as a workbook, all within the
 * constructor. The title row goes into m_rows first, then export_model_creation appends the
 * elements depth first, asking gestion_attributs for the form in which each attribute value is
 * written. export_model_to_excel then builds the workbook in a temporary folder, reads it back and
 * puts its bytes at the target path. A failure there leaves its sentence in m_error, while m_rows
 * stays readable.
 */
#include "exportexcel.h"

#include "foundation/atomicwrite.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/fileerrors.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "host/attributedatas.h"
#include "host/tarvelodatas.h"
#include "platform/filelock.h"
#include "tree/catalogitem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <cerrno>

#include <xlsxwriter.h>

namespace {

const QString owner = QStringLiteral("ExportExcel");
const QString title_type = QStringLiteral("Type");
const QString title_parent = QStringLiteral("Parent");
const QString title_attribute = QStringLiteral("Attribute");
const QString title_value = QStringLiteral("Value");
const QString checkbox_on = QStringLiteral("1");
const QString checkbox_off = QStringLiteral("0");
// User attributes keep their formula in their definition; the catalog marks them with "1".
const QString formula_user_value = QStringLiteral("1");

QString text_of(const QStandardItem *item)
{
    return item ? item->text() : QString();
}

// The errors a user can act on when a file cannot be written.
bool is_write_error(int error_number)
{
    switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EIO:
    case EACCES:
    case EPERM:
    case EROFS:
    case EFBIG:
    case EMFILE:
    case ENFILE:
        return true;
    // Zero, which errno keeps when nothing set it, falls here too and sends assembly_reason to its
    // probe.
    default:
        return false;
    }
}

// Why the workbook could not be assembled in `folder`. The library tells only that a file
// operation failed: the reason is the error it left, or else what a write into the folder
// meets now.
QString assembly_reason(lxw_error error, int error_number, const QString &folder)
{
    // The codes that break out only say that some file step failed. Any other code has a library
    // text that already names its cause.
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
        break;
    default:
        return QString::fromUtf8(lxw_strerror(error));
    }
    if (is_write_error(error_number))
        return file_error_reason(error_number);
    QString reason;
    // Writing 64 KiB of zeros makes a lasting obstacle, such as a full disk, show its own reason.
    // The temporary folder must still exist at this point; the probe file is removed along with
    // it.
    if (!write_file_atomic(folder + QStringLiteral("/probe"), QByteArray(64 * 1024, '\0'), &reason))
        return reason;
    // The probe went through, so the cause is gone or lies elsewhere and only a general
    // input/output error can be told.
    return file_error_reason(EIO);
}

} // namespace

ExportExcel::ExportExcel(const TarveloDatas *tarvelo_datas, const QStandardItemModel *model,
                         const QString &path)
    : m_tarvelo_datas(tarvelo_datas), m_path(path)
{
    m_rows.append({title_type, title_parent, title_attribute, title_value});
    // Without a model the workbook is still written, holding the title row alone.
    if (model)
        export_model_creation(model->invisibleRootItem(), QString());
    m_written = export_model_to_excel();
}

void ExportExcel::log_line(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("conversion"), owner, function, detail});
}

// An element's row is appended before those of its children, which name it as their parent. A
// folder A holding a component C gives a row for A with an empty parent, a row for C with parent
// A, then C's attribute rows with parent C.
void ExportExcel::export_model_creation(const QStandardItem *parent, const QString &parent_name)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        const CatalogItem *item = CatalogItem::from(cell);
        if (!item)
            continue;
        switch (item->kind()) {
        // Attributes are child rows of their element, so the same recursion reaches them;
        // parent_name is then the text of the element they belong to.
        case ItemKind::attribute:
            export_model_attributs(parent, row, parent_name);
            break;
        case ItemKind::link:
            m_rows.append({link_code, parent_name, QString(), item->text()});
            break;
        case ItemKind::folder:
        case ItemKind::material:
        case ItemKind::component:
            m_rows.append({item->kind_code(), parent_name, QString(), item->text()});
            if (item->hasChildren())
                export_model_creation(item, item->text());
            break;
        default:
            break;
        }
    }
}

void ExportExcel::export_model_attributs(const QStandardItem *parent, int row,
                                         const QString &parent_name)
{
    const auto attribute = gestion_attributs(parent, row);
    if (attribute)
        m_rows.append({attribute_code, parent_name, attribute->first, attribute->second});
}

std::optional<std::pair<QString, QString>>
ExportExcel::gestion_attributs(const QStandardItem *element, int row) const
{
    if (!element)
        return std::nullopt;
    const QStandardItem *number_cell = element->child(row, col_cat_number);
    if (!number_cell)
        return std::nullopt;
    const QString number = number_cell->text();
    // The element's own row carries the code.
    if (!attribut_default_obj.current.isEmpty() && number == attribut_default_obj.current)
        return std::nullopt;
    // Without the host's data every number counts as unknown, so no attribute row is written.
    const AttributeDatasPtr datas =
        m_tarvelo_datas ? m_tarvelo_datas->attributes_dict.value(number) : nullptr;
    // Numbers a catalog brought in are registered too, flagged unknown: the host has none.
    if (!datas || datas->unknown) {
        log_line(QStringLiteral("gestion_attributs"), QStringLiteral("unknown number : ") + number);
        return std::nullopt;
    }
    const QString value = text_of(element->child(row, col_cat_value));
    const QString &option = datas->option;
    if (option == code_attr_combo_int) {
        // The entry's shown text is the host's, in the interface language; its index is not.
        const QStandardItem *index_cell = element->child(row, col_cat_index);
        if (!index_cell)
            return std::nullopt;
        return std::make_pair(number, index_cell->text());
    }
    if (option == code_attr_chk) {
        // Whatever is neither "1" nor "true" in any letter case, an empty text included, is
        // written as "0".
        const bool ticked =
            value == checkbox_on || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        return std::make_pair(number, ticked ? checkbox_on : checkbox_off);
    }
    if (code_attr_formula_list.contains(option)) {
        if (datas->user)
            return std::make_pair(number, formula_user_value);
        // The formula is put on one line by removing the breaks without a space in their place:
        // "a\r\nb" becomes "ab".
        QString formula = value;
        formula.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return std::make_pair(number, formula);
    }
    // An empty value still gives a row, whose Value cell is left blank.
    return std::make_pair(number, value);
}

bool ExportExcel::export_model_to_excel()
{
    const QString function = QStringLiteral("export_model_to_excel");
    // Keeps the sentence for error(), logs it, and returns false so that each failing step can
    // leave in one statement.
    const auto fail = [this, &function](const QString &sentence) {
        m_error = sentence;
        log_line(function, sentence);
        return false;
    };
    const QString native_path = QDir::toNativeSeparators(m_path);
    if (m_path.isEmpty())
        return fail(file_write_failure(native_path, file_error_reason(ENOENT)));
    // A workbook open in the spreadsheet program cannot be replaced.
    if (QFileInfo::exists(m_path) && FileLock::is_held(m_path))
        return fail(file_write_failure(native_path, file_error_reason(EBUSY)));

    // The workbook is built aside, then put in place in one step, so that a failed export
    // leaves a former file whole. Its parts are assembled in the same temporary folder.
    const auto temporary_failure = [&native_path](const QString &reason) {
        return QCoreApplication::translate(
                   "ExportExcel",
                   "Le classeur %1 n'a pas pu être préparé dans le dossier temporaire %2 : %3")
            .arg(native_path, QDir::toNativeSeparators(QDir::tempPath()), reason);
    };
    // Cleared so that an older error is not taken for the folder's; if the failure sets none,
    // EACCES stands in.
    errno = 0;
    // The folder and its contents are deleted when this object goes out of scope, so the draft
    // must be read back before the method returns.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(temporary_failure(file_error_reason(errno != 0 ? errno : EACCES)));
    const QString draft = folder.filePath(QStringLiteral("export.xlsx"));
    const QByteArray draft_name = QFile::encodeName(draft);
    // Held in a named variable because the options take a bare pointer, which must stay valid
    // while the workbook is created.
    QByteArray parts_folder = QFile::encodeName(folder.path());
    lxw_workbook_options options = {};
    options.tmpdir = parts_folder.data();
    lxw_workbook *workbook = workbook_new_opt(draft_name.constData(), &options);
    if (!workbook)
        return fail(file_write_failure(native_path, file_error_reason(ENOMEM)));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    QString error;
    for (int row = 0; sheet && row < m_rows.size() && error.isEmpty(); ++row) {
        for (int column = 0; column < 4; ++column) {
            const QString &text = m_rows.at(row)[column];
            // Empty texts make no cell, as with the Attribute column of an element's row.
            if (text.isEmpty())
                continue;
            // Written as a string whatever it looks like, so that "007" keeps its zeros. The
            // library returns an error for a text or a row number beyond the format's limits.
            const lxw_error result = worksheet_write_string(
                sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(), nullptr);
            if (result != LXW_NO_ERROR) {
                // Indexes count from 0 and the message from 1, as a spreadsheet does: index row 4,
                // column 3 is told as row 5, column 4.
                error = QStringLiteral("row %1, column %2 : %3")
                            .arg(row + 1)
                            .arg(column + 1)
                            .arg(QString::fromUtf8(lxw_strerror(result)));
                break;
            }
        }
    }
    if (!sheet)
        error = QStringLiteral("the worksheet could not be created");
    errno = 0;
    // Closing assembles the file and also frees the workbook, so it is done even after a cell has
    // failed. errno is cleared just before and copied just after, since later calls may change it.
    const lxw_error closed = workbook_close(workbook);
    const int close_errno = errno;
    // A cell or worksheet error comes before the closing result, as it is the earlier cause.
    if (!error.isEmpty())
        return fail(file_write_failure(native_path, error));
    if (closed != LXW_NO_ERROR) {
        log_line(function, QString::fromUtf8(lxw_strerror(closed)) + QStringLiteral(" : errno ") +
                               QString::number(close_errno));
        return fail(temporary_failure(assembly_reason(closed, close_errno, folder.path())));
    }

    QFile built(draft);
    if (!built.open(QIODevice::ReadOnly))
        return fail(temporary_failure(file_error_reason(errno != 0 ? errno : EIO)));
    const QByteArray content = built.readAll();
    built.close();
    QString reason;
    if (!write_file_atomic(m_path, content, &reason))
        return fail(file_write_failure(native_path, reason));
    return true;
}
