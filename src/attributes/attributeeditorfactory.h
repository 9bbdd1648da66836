#pragma once

#include "editorrequest.h"

#include <QHash>
#include <QSet>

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
// loads it, wires the change report to the undo recording and installs it. A kind registered
// with Reuse::bind has editors that bind again (AttributeEditor::bind): the panel may keep one
// made for an earlier row and hand it to a new one.
class AttributeEditorFactory
{
public:
    using Maker = std::function<AttributeEditor *(const EditorRequest &, const PanelContext &)>;
    enum class Reuse
    {
        none, // each row gets a new editor
        bind  // a kept editor may be bound to a later row of the kind
    };

    AttributeEditorFactory();

    // Replaces the maker of a kind; without a maker, the rows of the kind are read-only.
    void register_editor(EditorKind kind, Maker maker, Reuse reuse = Reuse::none);
    // Whether the present maker of the kind makes editors that bind again.
    bool reusable(EditorKind kind) const { return m_reusable.contains(kind); }
    // Never null.
    AttributeEditor *create(const EditorRequest &request, const PanelContext &context) const;

    // The maker of an editor class that needs nothing but the request and the context.
    template <class Editor>
    static AttributeEditor *make(const EditorRequest &request, const PanelContext &context)
    {
        return new Editor(request, context);
    }

    // The read-only row of a kind without editor.
    static AttributeEditor *read_only(const EditorRequest &request, const PanelContext &context);

private:
    QHash<EditorKind, Maker> m_makers;
    QSet<EditorKind> m_reusable;
};
