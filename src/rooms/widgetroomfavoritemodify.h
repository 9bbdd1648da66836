#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class RoomFavoriteModify;
}
class Formatting;

// The popup that names a room favourite: a new one, an existing one to update, or a new name
// for one. It checks the name at every change and tells its verdict on the check button and
// in the caption of OK. The room dialog fills the names before every opening.
class WidgetRoomFavoriteModify : public QWidget
{
    Q_OBJECT

public:
    enum Mode
    {
        creation,
        renommer
    };

    WidgetRoomFavoriteModify();
    ~WidgetRoomFavoriteModify() override;

    void personnaliser(Mode mode = creation);
    void changement();
    void options_afficher();
    void options_retour_datas(const QString &text);
    void enregistrer();

    // The longest name the field takes.
    static constexpr int name_length = 27;

    QString valeur_actuelle;
    QStringList liste_favoris;
    QStringList liste_favoris_upper;
    Mode mode = creation;
    std::unique_ptr<Ui::RoomFavoriteModify> ui;

signals:
    void creation_termine(const QString &name, int row);
    void modif_termine(const QString &old_name, const QString &new_name);

private:
    void verdict(const QString &icon, const QString &tooltip, bool accepted, bool refused_border);

    std::unique_ptr<Formatting> widget_options;
    QString m_form_style;
};
