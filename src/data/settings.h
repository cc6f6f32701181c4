#pragma once

// The settings groups of the data folder, each with its defaults. Yes-or-no settings hold "T" or "N".

#include "base/identity.h"
#include "data/settings_file.h"

#include <array>

namespace hrb {

/// The program version that last created or verified the tables.
struct VersionSettings {
    static constexpr QStringView file = u"VERSION.MEM";
    Variables variables();

    QString ver_nr = ap_ver;
    QString ver_dat = ap_ver_data;
    QString ver_sys = glob_sys;
    QString ver_opis = u"Salon fryzjersko - kosmetyczny"_s;
};

/// What belongs to this installation. Only the administrator changes it.
struct InstallationSettings {
    static constexpr QStringView file = u"INSTAL.MEM";
    Variables variables();

    QString line_adr1; ///< the company's name and address
    QString line_adr2;
    QString line_adr3;
    QString line_biuro; ///< "1" in an accounting office
    QString line_haslo; ///< hash of the administrator password; empty while there is none

    QString console_code;         ///< for `tak_nie`, as `hash_code` gives it; empty while there is none
    QString stock_rebuild_phrase; ///< likewise

    QString transfer_login = u"VVVV"_s;  ///< who is shown "Parametry transferu"...
    QString transfer_letters = u"QOP"_s; ///< ...when their access letters contain these
};

/// The company's and the cash desk's options.
struct DeskSettings {
    static constexpr QStringView file = u"STD.MEM";
    Variables variables();

    QString std_nip = u"000-000-00-00"_s;
    QString std_konto = u"00 0000 0000 0000 0000 0000 0000 0000 0000"_s;
    QString std_opis = u"HRB"_s; ///< suffix of document numbers
    QString std_tekst = u"Usługa wykonana wg zlecenia: "_s;
    int std_ikp = 2; ///< copies of a cash document
    int std_ifv = 2; ///< copies of an invoice
    int std_il_fak = 2;
    int std_fisk = 0; ///< 1: a fiscal printer is connected
    int std_bbe = 0;  ///< 1: receipts come from an independent fiscal register
    QString std_dr_fisk;
    QString std_dr_fisk2;
    QString std_tp_fisk = u"W"_s;
    QString std_win = u"NT"_s;
    QString std_co_fisk = u"P"_s; ///< fiscal receipts for: "A" all payments, "P" receipts, "V" invoices
    QString std_ks22 = u"A"_s;    ///< the fiscal printer's tax letters
    QString std_ks7 = u"B"_s;
    QString std_ks0 = u"C"_s;
    QString std_kszw = u"Z"_s;
    QString std_ks3 = u"D"_s;
    QString std_ks4 = u"E"_s;
    int std_dkl = 0;             ///< decimals to which discounted values are rounded
    int std_bcol = 0xE6E6E6;     ///< background of lists, as 0xBBGGRR
    QString std_towmat = u"T"_s; ///< goods in a kit count as materials
    QString std_towzes = u"N"_s; ///< goods may be put in kits
    int std_magbe = -1;          ///< the warehouse that covers shortages, -1 for none
    QString std_celeb = u"N"_s;  ///< issue a kit's materials even when they are short
    QString std_nomat = u"N"_s;  ///< do not issue materials automatically
    QString std_polz = u"N"_s;   ///< clients' short names keep Polish letters
    QString std_vat = u"T"_s;    ///< "N": the salon charges no VAT
    QString std_lok = u" "_s;    ///< this salon's letter in voucher records
    QString std_pth_ktr;         ///< the second folder, shared with other salons
    QString std_pth_mag;
    QString std_pth_dok; ///< the folder of clients' documents
    QString std_pth_jvq;
    QString std_norm_druk;
    QString std_ster = u"P"_s;
    QString std_tp_drk = u"W"_s;
    QString std_adres;
    QString std_pth_wym;
};

/// The day on which the cash desk was last opened.
struct CashDaySettings {
    static constexpr QStringView file = u"AKT_DAY.MEM";
    Variables variables();

    QDate akt_day;
};

struct WarehouseSettings {
    static constexpr QStringView file = u"STM.MEM";
    WarehouseSettings();
    Variables variables();

    std::array<QString, 100> stm; ///< the names of warehouses "00" to "99"
};

struct ScheduleSettings {
    static constexpr QStringView file = u"GRF.MEM";
    ScheduleSettings();
    Variables variables();

    int grf_ile = 10;                ///< stations shown on the board
    std::array<QString, 20> grf_naz; ///< names of stations 1 to 20
    std::array<QString, 5> grf_c;    ///< captions of booking states 0 to 4
    std::array<QString, 4> grf_l;    ///< station lists of groups 1 to 4
    std::array<QString, 4> grf_o;    ///< names of groups 1 to 4
    QString grf_od = u"09:00"_s;
    QString grf_do = u"21:00"_s;
};

struct RoomSettings {
    static constexpr QStringView file = u"GAB.MEM";
    RoomSettings();
    Variables variables();

    std::array<QString, 16> gab_n;
};

/// The goods receipt in progress.
struct ReceiptDraftSettings {
    static constexpr QStringView file = u"PAKT_PZ.MEM";
    Variables variables();

    QString pakt_plik;
    QDate pakt_data;
    QDate pakt_z_dnia;
    QString pakt_dokument;
    int pakt_dostawca = 0;
    Decimal pakt_wart;
    QString pakt_rej = u"T"_s;
};

/// Sellers' commission on vouchers and series: four thresholds and their percentages.
struct CommissionSettings {
    static constexpr QStringView file = u"RBON.MEM";
    Variables variables();

    std::array<Decimal, 4> rbon{100, 200, 300, 400};
    std::array<Decimal, 4> rbon_p{10, 10, 10, 10};
};

/// Options of itemised fiscal receipts.
struct FiscalSettings {
    static constexpr QStringView file = u"FISK.MEM";
    Variables variables();

    QString fisk_opc = u"N"_s;
    QString fisk_d_name = uR"(\\komputer\drukarka)"_s;
    QString fisk_all = u"N"_s;
    QString fisk_ks24 = u"A"_s, fisk_ks23 = u"A"_s, fisk_ks22 = u"A"_s;
    QString fisk_ks9 = u"B"_s, fisk_ks8 = u"B"_s, fisk_ks7 = u"B"_s;
    QString fisk_ks17 = u"X"_s, fisk_ks12 = u"X"_s, fisk_ks6 = u"X"_s, fisk_ks5 = u"X"_s, fisk_ks4 = u"X"_s;
    QString fisk_ks3 = u"X"_s, fisk_ks2 = u"X"_s, fisk_ks0 = u"X"_s, fisk_kszw = u"X"_s, fisk_ksnp = u"X"_s;
    QString fisk_ksm24 = u"A"_s, fisk_ksm23 = u"A"_s, fisk_ksm22 = u"A"_s, fisk_ksm0 = u"X"_s;
    int fisk_zbi = 0;
    int fisk_il_zb = 16;
    QString fisk_ip = u"192.168.1.100"_s;
    int fisk_port = 6666;
    QString fisk_prg = uR"(c:\vintor\exe)"_s;
    int fisk_com = 0;
    int fisk_line = 40;
};

/// The exchange with the head office.
struct TransferSettings {
    static constexpr QStringView file = u"TRNS.MEM";
    Variables variables();

    QString trans_typ = u"X"_s; ///< "E" enables the export
    QString trans_serwer;
    QString trans_baza;
    QString trans_user;
    QString trans_haslo; ///< as `protect` gives it; read it with `reveal`
    QString trans_pth = uR"(c:\salon\exe)"_s;
    int trans_ile = 12; ///< months
    int trans_nr = 0;   ///< this branch's code
};

/// The banks whose exchange rates can be kept.
struct ExchangeRateSettings {
    static constexpr QStringView file = u"TAB_KUR.MEM";
    Variables variables();

    std::array<QString, 3> tabk_b{u"NBP"_s, u"Bank nr 2"_s, u"Bank nr 3"_s};
};

} // namespace hrb
