/*
 * Parks dropped row editors in one list per panel kind and offers them again for later rows.
 * keep() silences, hides and appends an editor; candidates() merely lists what is held, so a
 * caller has to call take() for the one it uses, or the pool would go on offering it and clear()
 * would delete it. The lists hold guarded pointers: an editor destroyed elsewhere reads as null
 * and is skipped.
 */
#include "editorpool.h"

#include "attributeeditor.h"

EditorPool::EditorPool(QObject *parent) : QObject(parent) {}

EditorPool::~EditorPool()
{
    clear();
}

bool EditorPool::keep(AttributeEditor *editor)
{
    if (editor == nullptr || editor->panel_kind() < 0 || !accepts || !accepts(editor))
        return false;
    QList<QPointer<AttributeEditor>> &kept = m_kept[editor->panel_kind()];
    // Dead entries go first, or they would count against the quota: 64 entries with one null leave
    // room for one more editor.
    kept.removeAll(nullptr);
    if (kept.contains(editor))
        return true;
    if (kept.size() >= per_kind)
        return false;
    // Silent and out of sight until a row takes it: it commits nothing meanwhile.
    editor->retire();
    editor->hide();
    kept.append(editor);
    return true;
}

QList<AttributeEditor *> EditorPool::candidates(int kind, const QString &number) const
{
    QList<AttributeEditor *> same;
    QList<AttributeEditor *> other;
    const QList<QPointer<AttributeEditor>> kept = m_kept.value(kind);
    for (auto editor = kept.crbegin(); editor != kept.crend(); ++editor) {
        if (*editor == nullptr)
            continue;
        if ((*editor)->panel_number() == number)
            same.append(*editor);
        else
            other.append(*editor);
    }
    return same + other;
}

void EditorPool::take(AttributeEditor *editor)
{
    if (editor != nullptr)
        m_kept[editor->panel_kind()].removeAll(editor);
}

int EditorPool::count(int kind) const
{
    int kept = 0;
    for (const QPointer<AttributeEditor> &editor : m_kept.value(kind))
        kept += editor != nullptr ? 1 : 0;
    return kept;
}

int EditorPool::count(int kind, const QString &number) const
{
    int kept = 0;
    for (const QPointer<AttributeEditor> &editor : m_kept.value(kind))
        kept += editor != nullptr && editor->panel_number() == number ? 1 : 0;
    return kept;
}

void EditorPool::clear()
{
    for (const QList<QPointer<AttributeEditor>> &kept : qAsConst(m_kept)) {
        for (const QPointer<AttributeEditor> &editor : kept) {
            // Deletion waits for the event loop, so an editor still running one of its own
            // handlers is not destroyed under it.
            if (editor != nullptr)
                editor->deleteLater();
        }
    }
    m_kept.clear();
}
