/*
 * Keeps a libxml2 tree under a single owner: moving or releasing it leaves null behind, so the
 * tree is freed once.
 */
#include "xmldocument.h"

#include <utility>

XmlDocument::XmlDocument(xmlDocPtr document) : m_document(document) {}

XmlDocument::~XmlDocument()
{
    if (m_document)
        xmlFreeDoc(m_document);
}

XmlDocument::XmlDocument(XmlDocument &&other) noexcept
    : m_document(std::exchange(other.m_document, nullptr))
{
}

XmlDocument &XmlDocument::operator=(XmlDocument &&other) noexcept
{
    // Without this test, assigning an object to itself would free the tree it is to keep.
    if (this != &other) {
        if (m_document)
            xmlFreeDoc(m_document);
        m_document = std::exchange(other.m_document, nullptr);
    }
    return *this;
}

XmlDocument XmlDocument::create(const QString &root_name)
{
    xmlDocPtr document = xmlNewDoc(BAD_CAST "1.0");
    const QByteArray name = root_name.toUtf8();
    // The document takes over the root node and frees it with the rest of the tree.
    xmlDocSetRootElement(document,
                         xmlNewDocNode(document, nullptr, BAD_CAST name.constData(), nullptr));
    return XmlDocument(document);
}

xmlNodePtr XmlDocument::root() const
{
    return m_document ? xmlDocGetRootElement(m_document) : nullptr;
}

xmlDocPtr XmlDocument::release()
{
    return std::exchange(m_document, nullptr);
}
