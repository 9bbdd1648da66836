#pragma once

#include "titlerow.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace Ui {
class AttributeName;
}
class TarveloDatas;

// The first row of a folder: its name (free, only not empty) and its icon, chosen from the
// icon menu. With several folders selected, the row stands for the first one and only the icon
// button works: the icon goes to every selected folder.
class AttributeName : public TitleRow
{
    Q_OBJECT

public:
    // The request's folder, or its selection when it holds several folders, with the context's
    // host data.
    AttributeName(const EditorRequest &request, const PanelContext &context,
                  QWidget *parent = nullptr);
    ~AttributeName() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    QList<QWidget *> watched_controls() const override;

    // The ten icons chosen most often (the first entered wins a tie), in path order.
    static QStringList icons_most_used(const QStringList &icon_list);
    // The ten newest distinct icons, in path order.
    static QStringList icons_most_recent(const QStringList &recent_icons_list);

    // Icons in use and chosen, for the whole run of the program: the host data object's, or
    // these without one.
    static QStringList icon_list;
    static QStringList recent_icons_list;
    QStringList &icons_used();
    QStringList &icons_recent();

    TarveloDatas *tarvelo = nullptr;
    QList<QStandardItem *> qs_selection_list;
    std::unique_ptr<Ui::AttributeName> ui;

signals:
    // A folder's icon is about to change.
    void icon_changed_signal(QStandardItem *folder);

public slots:
    void icon_menu_show();
    bool icon_browse();
    // A chosen file, checked for its size; false when refused.
    bool icon_file_choose(const QString &file_path);
    void icon_changed(const QString &file_path);
    void icon_reset();
    void icon_none();
};
