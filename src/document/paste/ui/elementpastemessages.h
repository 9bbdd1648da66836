#pragma once

#include <QCoreApplication>
#include <QStringList>

// What an element paste tells the user through MessageDialog: the refusal of a cut pasted into
// itself, and at its end the namesakes it could not replace and the links it could not paste.
class ElementPasteMessages
{
    Q_DECLARE_TR_FUNCTIONS(ElementPasteMessages)

public:
    static void cut_into_itself();
    // Nothing for an empty list.
    static void namesakes_kept(const QStringList &names);
    static void links_without_material(const QStringList &links);
};
