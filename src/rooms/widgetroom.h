#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class Room;
}
class QComboBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class RoomPicker;
class TarveloDatas;
class WidgetAttribute231;
class WidgetAttribute232;
class WidgetAttribute233;
class WidgetAttribute235;
class WidgetRoomFavoriteModify;

// The "Pièce" dialog: the six room values of the room block's element with quick buttons for
// the default room types, and the room favourites (add, update, rename, delete). It never
// writes into the catalog: its save hands the favourite name and the six values back through
// modif_termine, after save_favoris when the favourites list changed.
class WidgetRoom : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetRoom(TarveloDatas *tarvelo, QWidget *parent = nullptr);
    ~WidgetRoom() override;

    // Loads the dialog before it is shown: the block's favourite name and six values.
    void chargement(const QString &name, const QString &value_231, const QString &value_235,
                    const QString &value_232, const QString &value_266, const QString &value_233,
                    const QString &value_264);
    // The room name and the quick-button label of a room type ("Bain\nSU R").
    QPair<QString, QString> get_title(int room_index) const;
    std::function<void()> charger_favoris(const QString &room_name);
    void gestion_bouton_favoris();
    void ajouter_favoris();
    void charger_widget_room_favoris(const QString &name, int mode);
    void ajouter_favoris_action(const QString &name, int row);
    void supprimer_favoris();
    void renommer_favoris();
    void renommer_favoris_action(const QString &old_name, const QString &new_name);
    void enregistrer();
    void enregistrer_question();

    // Matching, applying and checks (shared with the room block).
    void recherche_favoris_auto();
    QStringList recherche_valeurs() const;
    void favoris_change();
    void chargement_favoris(const QStringList &values);
    QString verification_datas(QComboBox *combo, const QString &last_valid);
    // Checks the field at a room position (room_pos_231, ...) as leaving it does: an
    // enumeration's text against its list, a factor's number.
    void field_check(int position);
    // Shows the picker of the enumeration field at a room position under its button.
    void picker_show(int position);

    std::unique_ptr<Ui::Room> ui;
    TarveloDatas *tarvelo = nullptr;
    QStringList room_names_list;
    QStringList room_231_list;
    QStringList room_235_list;
    QStandardItemModel *model_room_favoris = nullptr;
    QSortFilterProxyModel *filtre_room_favoris = nullptr;
    bool modification_en_cours = false;
    bool modification_favoris = false;
    WidgetAttribute231 *ui_231 = nullptr;
    WidgetAttribute235 *ui_235 = nullptr;
    WidgetAttribute232 *ui_232 = nullptr;
    WidgetAttribute233 *ui_233 = nullptr;
    std::unique_ptr<WidgetRoomFavoriteModify> widget_room_favoris;

signals:
    void modif_termine(const QString &name, const QString &value_231, const QString &value_235,
                       const QString &value_232, const QString &value_266, const QString &value_233,
                       const QString &value_264);
    void save_favoris();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One field, in room order: an enumeration (combo, its picker and button) or a factor.
    struct Field
    {
        QComboBox *combo = nullptr;
        QPushButton *button = nullptr;
        RoomPicker *picker = nullptr;
        QLineEdit *line = nullptr;
        // The text as last loaded or accepted: an enumeration goes back to it, and any accepted
        // change of a factor counts.
        QString accepted;
    };

    void factor_check(QLineEdit *field, QString &last_text);
    QString favorite_label() const;

    std::array<Field, 6> m_fields;
};
