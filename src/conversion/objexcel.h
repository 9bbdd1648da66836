#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

// One element of a workbook's element list, held until the whole sheet is read and then turned
// into catalog rows. Each kind answers which children and attributes it takes.
class ObjExcel
{
public:
    using Attributes = QVector<QPair<QString, QString>>;

    ObjExcel(const QString &name, ObjExcel *his_parent);
    virtual ~ObjExcel();
    ObjExcel(const ObjExcel &) = delete;
    ObjExcel &operator=(const ObjExcel &) = delete;

    // The kind code of the element ("Folder", "Material", "Component"); empty for the root.
    virtual QString kind_code() const = 0;
    // Takes the child when this kind accepts it (the child is then moved out of `child`);
    // false, logged, when refused.
    virtual bool add_children(std::unique_ptr<ObjExcel> &child) = 0;
    virtual void add_attribute(const QString &number, const QString &value) = 0;

    const QString &name() const { return m_name; }
    const QString &description() const { return m_description; }
    ObjExcel *his_parent() const { return m_his_parent; }
    const QString &children_type() const { return m_children_type; }
    const std::vector<std::unique_ptr<ObjExcel>> &children_list() const { return m_children; }
    // Numbers and values, in the order first met.
    const Attributes &attributes() const { return m_attributes; }
    // The stored value of that number, empty when absent.
    QString attribute(const QString &number) const;

protected:
    void accept(std::unique_ptr<ObjExcel> &child);
    void refuse(const ObjExcel &child) const;
    // Stores a value unless the number already has one: the first value wins.
    void keep_first(const QString &number, const QString &value);
    void set_description(const QString &description) { m_description = description; }

private:
    QString m_name;
    QString m_description;
    ObjExcel *m_his_parent;
    QString m_children_type;
    std::vector<std::unique_ptr<ObjExcel>> m_children;
    Attributes m_attributes;
};
