/*
 * Lists the members of each settings group and sets those defaults that need a loop or a whole
 * array. Single members enter a list through HRB_VARIABLE, arrays through add_numbered with a
 * common prefix. The constructors here run before any list is asked for, so the lists refer to
 * members that already hold their defaults. A member added to a struct must be added to its list
 * too, as the compiler does not notice one left out.
 */
#include "data/settings.h"

#include "base/number_words.h"

namespace hrb {

Variables VersionSettings::variables()
{
    return {HRB_VARIABLE(ver_nr), HRB_VARIABLE(ver_dat), HRB_VARIABLE(ver_sys), HRB_VARIABLE(ver_opis)};
}

// The administrator password and the two codes are listed in their hashed form; check them with
// matches_hash or begins_with_code, not by comparing text.
Variables InstallationSettings::variables()
{
    return {HRB_VARIABLE(line_adr1),
            HRB_VARIABLE(line_adr2),
            HRB_VARIABLE(line_adr3),
            HRB_VARIABLE(line_biuro),
            HRB_VARIABLE(line_haslo),
            HRB_VARIABLE(console_code),
            HRB_VARIABLE(stock_rebuild_phrase),
            HRB_VARIABLE(transfer_login),
            HRB_VARIABLE(transfer_letters)};
}

// Text and whole numbers are mixed here, and each entry is the member itself, so changing a
// member's type in the struct also changes what this list holds.
Variables DeskSettings::variables()
{
    return {
        HRB_VARIABLE(std_nip),     HRB_VARIABLE(std_konto),   HRB_VARIABLE(std_opis),      HRB_VARIABLE(std_tekst),
        HRB_VARIABLE(std_ikp),     HRB_VARIABLE(std_ifv),     HRB_VARIABLE(std_il_fak),    HRB_VARIABLE(std_fisk),
        HRB_VARIABLE(std_bbe),     HRB_VARIABLE(std_dr_fisk), HRB_VARIABLE(std_dr_fisk2),  HRB_VARIABLE(std_tp_fisk),
        HRB_VARIABLE(std_win),     HRB_VARIABLE(std_co_fisk), HRB_VARIABLE(std_ks22),      HRB_VARIABLE(std_ks7),
        HRB_VARIABLE(std_ks0),     HRB_VARIABLE(std_kszw),    HRB_VARIABLE(std_ks3),       HRB_VARIABLE(std_ks4),
        HRB_VARIABLE(std_dkl),     HRB_VARIABLE(std_bcol),    HRB_VARIABLE(std_towmat),    HRB_VARIABLE(std_towzes),
        HRB_VARIABLE(std_magbe),   HRB_VARIABLE(std_celeb),   HRB_VARIABLE(std_nomat),     HRB_VARIABLE(std_polz),
        HRB_VARIABLE(std_vat),     HRB_VARIABLE(std_lok),     HRB_VARIABLE(std_pth_ktr),   HRB_VARIABLE(std_pth_mag),
        HRB_VARIABLE(std_pth_dok), HRB_VARIABLE(std_pth_jvq), HRB_VARIABLE(std_norm_druk), HRB_VARIABLE(std_ster),
        HRB_VARIABLE(std_tp_drk),  HRB_VARIABLE(std_adres),   HRB_VARIABLE(std_pth_wym)};
}

Variables CashDaySettings::variables()
{
    // A QDate has no value by default, so until a day is set this one is null and isValid() is
    // false.
    return {HRB_VARIABLE(akt_day)};
}

WarehouseSettings::WarehouseSettings()
{
    // Gives all 100 warehouses a name made from their index, so that element 0 belongs to
    // warehouse "00".
    for (std::size_t i = 0; i < stm.size(); ++i)
        stm[i] = u"Magazyn  "_s + number_in_words(static_cast<qint64>(i));
}

Variables WarehouseSettings::variables()
{
    Variables list;
    // The final 0 fits the numbering of warehouses, which starts at "00" and not at 1.
    add_numbered(list, u"stm_"_s, stm, 0);
    return list;
}

ScheduleSettings::ScheduleSettings()
{
    // Stations are numbered from 1 but the array from 0: grf_naz[0] becomes "Stan.nr 1" and
    // grf_naz[19] "Stan.nr 20".
    for (std::size_t i = 0; i < grf_naz.size(); ++i)
        grf_naz[i] = u"Stan.nr %1"_s.arg(i + 1);
    for (std::size_t i = 0; i < grf_o.size(); ++i)
        grf_o[i] = u"Grupa stanowisk numer %1"_s.arg(i + 1);
    // The position is the booking state, from 0 for a planned visit to 4 for a closed order, so
    // the captions must keep this order.
    grf_c = {u"Wizyta planowana"_s, u"Klient oczekuje w recepcji"_s, u"Zlecenie w trakcie obsługi"_s,
             u"Zlecenie zakończone"_s, u"Zlecenie zamknięte"_s};
}

Variables ScheduleSettings::variables()
{
    Variables list{HRB_VARIABLE(grf_ile), HRB_VARIABLE(grf_od), HRB_VARIABLE(grf_do)};
    add_numbered(list, u"grf_naz"_s, grf_naz);
    // Booking states count from 0, unlike the stations and groups around them, hence the extra
    // argument.
    add_numbered(list, u"grf_c"_s, grf_c, 0);
    add_numbered(list, u"grf_l"_s, grf_l);
    add_numbered(list, u"grf_o"_s, grf_o);
    return list;
}

RoomSettings::RoomSettings()
{
    // All 16 rooms start with the same name.
    gab_n.fill(u"CYRK"_s);
}

Variables RoomSettings::variables()
{
    Variables list;
    add_numbered(list, u"gab_n"_s, gab_n);
    return list;
}

Variables ReceiptDraftSettings::variables()
{
    // This group mixes text, dates, a whole number and a Decimal. The two dates start out null,
    // and the supplier and value at zero.
    return {HRB_VARIABLE(pakt_plik),     HRB_VARIABLE(pakt_data),     HRB_VARIABLE(pakt_z_dnia),
            HRB_VARIABLE(pakt_dokument), HRB_VARIABLE(pakt_dostawca), HRB_VARIABLE(pakt_wart),
            HRB_VARIABLE(pakt_rej)};
}

Variables CommissionSettings::variables()
{
    Variables list;
    // The two arrays are read in step: the threshold rbon[0], 100 by default, goes with the
    // percentage rbon_p[0], 10. The prefixes differ so that their numbered names stay apart.
    add_numbered(list, u"rbon_"_s, rbon);
    add_numbered(list, u"rbon_p"_s, rbon_p);
    return list;
}

Variables FiscalSettings::variables()
{
    // The tax letters are separate members rather than an array, so each has an entry and a name
    // of its own.
    return {HRB_VARIABLE(fisk_opc),   HRB_VARIABLE(fisk_d_name), HRB_VARIABLE(fisk_all),  HRB_VARIABLE(fisk_ks24),
            HRB_VARIABLE(fisk_ks23),  HRB_VARIABLE(fisk_ks22),   HRB_VARIABLE(fisk_ks9),  HRB_VARIABLE(fisk_ks8),
            HRB_VARIABLE(fisk_ks7),   HRB_VARIABLE(fisk_ks17),   HRB_VARIABLE(fisk_ks12), HRB_VARIABLE(fisk_ks6),
            HRB_VARIABLE(fisk_ks5),   HRB_VARIABLE(fisk_ks4),    HRB_VARIABLE(fisk_ks3),  HRB_VARIABLE(fisk_ks2),
            HRB_VARIABLE(fisk_ks0),   HRB_VARIABLE(fisk_kszw),   HRB_VARIABLE(fisk_ksnp), HRB_VARIABLE(fisk_ksm24),
            HRB_VARIABLE(fisk_ksm23), HRB_VARIABLE(fisk_ksm22),  HRB_VARIABLE(fisk_ksm0), HRB_VARIABLE(fisk_zbi),
            HRB_VARIABLE(fisk_il_zb), HRB_VARIABLE(fisk_ip),     HRB_VARIABLE(fisk_port), HRB_VARIABLE(fisk_prg),
            HRB_VARIABLE(fisk_com),   HRB_VARIABLE(fisk_line)};
}

Variables TransferSettings::variables()
{
    // trans_haslo passes through in the form that protect gave it; the list does no decryption.
    return {HRB_VARIABLE(trans_typ),   HRB_VARIABLE(trans_serwer), HRB_VARIABLE(trans_baza), HRB_VARIABLE(trans_user),
            HRB_VARIABLE(trans_haslo), HRB_VARIABLE(trans_pth),    HRB_VARIABLE(trans_ile),  HRB_VARIABLE(trans_nr)};
}

Variables ExchangeRateSettings::variables()
{
    Variables list;
    // The size comes from the array, so a further bank needs only a larger tabk_b with its default
    // name.
    add_numbered(list, u"tabk_b"_s, tabk_b);
    return list;
}

} // namespace hrb
