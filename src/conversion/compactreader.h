#pragma once

#include "compactrows.h"

#include "document/converttemplate.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

// A database reader that keeps the elements it reads compact (CompactRows): price lists of
// millions of rows would take many times their size as tree cells. A library tab takes the
// compact rows and makes catalog rows only for what it shows or copies; for every other caller
// the rows become the reader's tree before its end signals, as the other readers build it.
class CompactReader : public ConvertTemplate
{
    Q_OBJECT

public:
    using ConvertTemplate::ConvertTemplate;
    ~CompactReader() override;

    // Asked before run(): the rows stay compact for the caller to take, the tree stays empty.
    void set_rows_kept_compact(bool compact) { m_kept_compact = compact; }
    // The rows of the last run; the reader keeps none afterwards.
    std::unique_ptr<CompactRows> take_rows();
    // The rows being read, for a caller that shows them while the reading goes on.
    const CompactRows &rows_read() const { return *m_rows; }
    // Called now and then while the rows are read (between two elements, every few tenths of a
    // second): a library tab shows the rows read so far.
    void set_progress(std::function<void()> progress) { m_progress = std::move(progress); }

    // Time between two calls of the progress.
    static constexpr int progress_interval_ms = 100;

protected:
    // The rows of a run stopped by an exception go: a tab shows none of a list cut short.
    void forget_read() override { m_rows->clear(); }
    CompactRows &rows() { return *m_rows; }
    // The rows read so far are void and read again from the first: a tab showing them is shown
    // the new rows at once, the old ones no longer shown before they go.
    void start_rows_again();
    // Before end_loading: the rows become the tree, unless they stay compact.
    void deliver_rows();
    // A reader calls it after each element it added.
    void element_added()
    {
        if (m_progress && ++m_added % 1024 == 0)
            progress(true);
    }
    // A reader calls it now and then while it reads what comes before its rows (a table read
    // whole, the texts of a workbook), or what it adds no row for: the busy window stays
    // painted.
    void still_reading()
    {
        if (m_progress)
            progress(false);
    }

private:
    // Calls the progress: at once for the first rows, then every progress_interval_ms.
    void progress(bool rows);
    // What the catalog rows made of `rows` take, with a fifth more: measured at some 1,000
    // bytes an element row and 500 an attribute row.
    static qint64 tree_memory(const CompactRows &rows);
    static constexpr qint64 tree_bytes_per_element = 1200;
    static constexpr qint64 tree_bytes_per_attribute = 600;

    std::unique_ptr<CompactRows> m_rows = std::make_unique<CompactRows>();
    bool m_kept_compact = false;
    std::function<void()> m_progress;
    QElapsedTimer m_progress_timer;
    quint64 m_added = 0;
    bool m_rows_shown = false;
};
