/*
 * Keeps one element's children and attributes in the order they arrive, for derived kinds such as
 * MaterialExcel whose add_children ends in accept or refuse. Children are owned by their parent,
 * while the pointer upward is plain and set once at construction.
 */
#include "objexcel.h"

#include "readerrows.h"

ObjExcel::ObjExcel(const QString &name, ObjExcel *his_parent)
    : m_name(name), m_his_parent(his_parent)
{
}

ObjExcel::~ObjExcel() = default;

QString ObjExcel::attribute(const QString &number) const
{
    for (const auto &[key, value] : m_attributes) {
        if (key == number)
            return value;
    }
    return QString();
}

void ObjExcel::accept(std::unique_ptr<ObjExcel> &child)
{
    // The first child fixes the type; later kinds are not compared here.
    if (m_children_type.isEmpty())
        m_children_type = child->kind_code();
    m_children.push_back(std::move(child));
}

void ObjExcel::refuse(const ObjExcel &child) const
{
    log_reader(QStringLiteral("ObjExcel"), QStringLiteral("add_children"),
               QStringLiteral("%1 '%2' refused in %3 '%4'")
                   .arg(child.kind_code(), child.name(), kind_code(), m_name));
}

void ObjExcel::keep_first(const QString &number, const QString &value)
{
    for (const auto &entry : std::as_const(m_attributes)) {
        if (entry.first == number)
            return;
    }
    m_attributes.append({number, value});
}
