#include "compactreader.h"

#include "compactrowmaker.h"

#include "readerrows.h"

#include "platform/systemmemory.h"
#include "tree/catalogmodel.h"

#include <QDir>

#include <new>

CompactReader::~CompactReader() = default;

std::unique_ptr<CompactRows> CompactReader::take_rows()
{
    std::unique_ptr<CompactRows> taken = std::move(m_rows);
    m_rows = std::make_unique<CompactRows>();
    return taken;
}

void CompactReader::deliver_rows()
{
    if (m_kept_compact)
        return;
    try {
        // Qt's cells do not survive an allocation that fails halfway: the room the tree takes
        // is asked for before its first cell.
        if (!address_space_has_room(tree_memory(*m_rows)))
            throw std::bad_alloc();
        CompactRowMaker(*m_rows, tarvelo).make_all(cat_model->root());
    } catch (const std::bad_alloc &) {
        // The tree takes many times the rows: what was made is freed before the user is told.
        cat_model->removeRows(0, cat_model->rowCount());
        m_rows->clear();
        log_reader(QStringLiteral("CompactReader"), QStringLiteral("deliver_rows"),
                   QStringLiteral("out of memory"));
        errors_list.append(ConvertTemplate::tr("La mémoire ne suffit pas pour lire le fichier %1.")
                               .arg(QDir::toNativeSeparators(file_path)));
    }
    m_rows->clear();
}

qint64 CompactReader::tree_memory(const CompactRows &rows)
{
    qint64 attributes = 0;
    for (CompactRows::Node node = 1; rows.contains(node); ++node)
        attributes += rows.attribute_count(node);
    return qint64(rows.element_count()) * tree_bytes_per_element +
           attributes * tree_bytes_per_attribute;
}

void CompactReader::start_rows_again()
{
    const std::unique_ptr<CompactRows> dropped = std::move(m_rows);
    m_rows = std::make_unique<CompactRows>();
    m_added = 0;
    m_rows_shown = false;
    // Only a tab that was shown rows is told.
    if (m_progress && m_progress_timer.isValid()) {
        m_progress_timer.start();
        m_progress();
    }
}

void CompactReader::progress(bool rows)
{
    if (rows && !m_rows_shown)
        m_rows_shown = true;
    else if (m_progress_timer.isValid() && m_progress_timer.elapsed() < progress_interval_ms)
        return;
    m_progress_timer.start();
    m_progress();
}
