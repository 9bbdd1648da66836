#pragma once

#include "texturepaths.h"

#include "attributes/attributeeditor.h"
#include "host/attributedatas.h"

#include <memory>

namespace Ui {
class Attribute335;
}
class TarveloDatas;

// The texture row (335): the path of a ".surf" file, stored relative to a Design folder when it
// lies under one. A path that leads to no texture gets an orange border and, when it is set, a
// warning; it is stored all the same. The menu offers a file picker and the textures used most
// and last; the preview button shows the texture's picture.
class Attribute335 : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's value cell and definition, with the context's host data.
    Attribute335(const EditorRequest &request, const PanelContext &context,
                 QWidget *parent = nullptr);
    ~Attribute335() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    QList<QWidget *> watched_controls() const override;

    TarveloDatas *tarvelo = nullptr;
    QStandardItem *qs_value = nullptr;
    TexturePaths paths;
    std::unique_ptr<Ui::Attribute335> ui;

public slots:
    // Converts, checks (with the warning), shows, commits, and counts the value as used.
    void surface_set_new_path(const QString &path);
    bool surface_update();
    bool verification_surface_path(bool warning = false);
    void surface_load_picture();
    void surface_menu_show();
    void surface_browser();
    void preview_show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList &surface_list();
    QStringList &surface_all_list();
    QStringList &recent_list();
    QString m_normal_style;
};
