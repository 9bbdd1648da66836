#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AttributeEditor;

// The row editors the attribute panel dropped and keeps for its next rows, by kind: hidden,
// silenced, and still children of the panel's viewport, so that taking one back costs neither
// a new form nor the window's style sheets again. Each kind keeps at most `per_kind` editors;
// the panel decides which editors it may keep (`accepts`).
class EditorPool : public QObject
{
    Q_OBJECT

public:
    explicit EditorPool(QObject *parent = nullptr);
    ~EditorPool() override;

    static constexpr int per_kind = 64;

    // Keeps the editor for a later row: false when refused, and the caller deletes it then.
    bool keep(AttributeEditor *editor);
    // The kept editors of a kind, those last made for `number` first, the latest kept first.
    QList<AttributeEditor *> candidates(int kind, const QString &number) const;
    // Hands a kept editor back: it is no longer the pool's.
    void take(AttributeEditor *editor);
    int count(int kind) const;
    int count(int kind, const QString &number) const;
    // Deletes every kept editor.
    void clear();

    // Whether an editor may be kept; unset, none is.
    std::function<bool(const AttributeEditor *)> accepts;

private:
    QHash<int, QList<QPointer<AttributeEditor>>> m_kept;
};
