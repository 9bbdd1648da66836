#include "compactreader.h"

#include "compactrowmaker.h"

#include "tree/catalogmodel.h"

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
    CompactRowMaker(*m_rows, tarvelo).make_all(cat_model->root());
    m_rows->clear();
}
