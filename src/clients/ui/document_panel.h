#pragma once

#include "clients/documents.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/grid.h"

namespace hrb {

/// A client's document archive: the list, the chosen entry, and the filing of a new document.
class DocumentPanel : public QWidget {
public:
    /// In a window of its own it also tells who filed an entry, and can delete one.
    enum class Place { own_window, measurements_window };

    DocumentPanel(Workstation& ws, Place place);

    void show_client(int klient);

private:
    void set_up_list();
    void lay_out();
    void connect_actions();

    void reload();
    void show_entry();
    void set_filing(bool filing);
    void start_filing();
    void choose_document();
    void save();
    void remove();

    Workstation& ws_;
    Place place_;
    std::optional<DocumentArchive> archive_;

    ListGrid<DocumentEntry>* grid = new ListGrid<DocumentEntry>("Grid1");
    TextField* pole_opis = text_field("pole_opis", DocumentArchive::description_width);
    TextField* pole_sciezka = read_only(text_field("pole_sciezka", DocumentArchive::path_width));
    QLabel* lab_rej = label("lab_rej");
    QLabel* lab_del = label("lab_del");
    QLabel* lab_info = label("lab_info", u"plik nie jest dostępny w podanej lokalizacji"_s);
    QLabel* lab_opis = hint_label("lab_opis", u"(dopuszczalne formaty: JPG, BMP, TIF, DOC, XLS, TXT, PDF)"_s);
    QLabel* lab_dane = hint_label("lab_dane");
    Picture* img_poj = picture("img_poj", {130, 90}, {});
    QCheckBox* ch_1 =
        check_box("ch_1", u"użyj bieżącej lokalizacji pliku (jeśli jest na lokalnym dysku będzie \"tylko mój\")"_s);
    QCheckBox* ch_2 =
        check_box("ch_2", u"skopiuj do kartoteki centralnej  i zapamiętaj kopię (będzie ogólnodostępny)"_s);
    QPushButton* bt_new = button(place_ == Place::own_window ? "bt_new" : "Command1", u"Nowy"_s);
    QPushButton* bt_seek = button("bt_seek", u"szukaj"_s);
    QPushButton* bt_zap = primary_button("bt_zap", u"Zapisz"_s);
    QPushButton* bt_del = danger_button("bt_del", u"Skasuj plik"_s);
    QPushButton* bt_hyp = button("bt_hyp", u"Otwórz ten plik"_s);
};

/// The archive in a modal window of its own.
void doks_kln(QWidget* parent, Workstation& ws, const Klienci& client);

} // namespace hrb
