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
// loads it, wires the change report to the undo recording and installs it. A kind may also
// register a binder, which gives an editor its maker made for an earlier row the state a new
// one would have for the request, so that the panel may reuse it; a new maker drops it.
class AttributeEditorFactory
{
public:
    using Maker = std::function<AttributeEditor *(const EditorRequest &, const PanelContext &)>;
    // False, with the editor left as it was, when it cannot stand for the request (another
    // class, another list); true once it is bound.
    using Binder =
        std::function<bool(AttributeEditor *, const EditorRequest &, const PanelContext &)>;

    AttributeEditorFactory();

    // Replaces the maker of a kind, and drops its binder; an empty maker brings back the
    // default.
    void register_editor(EditorKind kind, Maker maker);
    bool has_editor(EditorKind kind) const { return m_makers.contains(kind); }
    // Sets the binder of a kind, for editors of its present maker.
    void register_binder(EditorKind kind, Binder binder);
    bool has_binder(EditorKind kind) const { return m_binders.contains(kind); }
    bool bind(AttributeEditor *editor, const EditorRequest &request,
              const PanelContext &context) const;
    // Never null.
    AttributeEditor *create(const EditorRequest &request, const PanelContext &context) const;

    // The read-only row of a kind without editor.
    static AttributeEditor *read_only(const EditorRequest &request, const PanelContext &context);

private:
    QHash<EditorKind, Maker> m_makers;
    QHash<EditorKind, Binder> m_binders;
};
