#pragma once

#include <QString>

#include <libxml/tree.h>

// Owner of one libxml2 document. Elements handed out by root() live as long as the document.
class XmlDocument
{
public:
    XmlDocument() = default;
    explicit XmlDocument(xmlDocPtr document);
    ~XmlDocument();
    XmlDocument(XmlDocument &&other) noexcept;
    XmlDocument &operator=(XmlDocument &&other) noexcept;
    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    // A new document holding only an empty root element of that name.
    static XmlDocument create(const QString &root_name);

    bool is_null() const { return m_document == nullptr; }
    explicit operator bool() const { return m_document != nullptr; }
    xmlDocPtr get() const { return m_document; }
    xmlNodePtr root() const;
    // Gives up ownership.
    xmlDocPtr release();

private:
    xmlDocPtr m_document = nullptr;
};
