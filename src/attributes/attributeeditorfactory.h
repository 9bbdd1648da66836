#pragma once

#include "editorrequest.h"

#include <QHash>

#include <functional>

class AttributeEditor;
struct PanelContext;

inline uint qHash(EditorKind kind, uint seed = 0)
{
    return ::qHash(int(kind), seed);
}

// The one place where the panel gets the editor of a row. Each editor registers its maker for
// its kind; a kind without a maker gets a read-only row that shows the stored value. A maker
// builds the editor from the request and connects what is particular to it; the panel then
// loads it, wires the change report to the undo recording and installs it.
class AttributeEditorFactory
{
public:
    using Maker = std::function<AttributeEditor *(const EditorRequest &, const PanelContext &)>;

    AttributeEditorFactory();

    // Replaces the maker of a kind; an empty maker brings back the default.
    void register_editor(EditorKind kind, Maker maker);
    bool has_editor(EditorKind kind) const { return m_makers.contains(kind); }
    // Never null.
    AttributeEditor *create(const EditorRequest &request, const PanelContext &context) const;

    // The read-only row of a kind without editor.
    static AttributeEditor *read_only(const EditorRequest &request, const PanelContext &context);

private:
    QHash<EditorKind, Maker> m_makers;
};
