#pragma once

// Lists of clients and of their mobile numbers, for telephone and text-message campaigns.

#include "data/workstation.h"
#include "formats/sheet.h"

namespace hrb {

struct CampaignRequest {
    Period period;
    QDate registered_since;            ///< clients of the period who were registered earlier are left out
    std::optional<QDate> recent_since; ///< clients registered since then are listed even without a service
    std::vector<Uslugi> services;
    Sql wanted; ///< a condition on KLIENCI
};

struct CampaignClient {
    int kod = 0;
    QString nazwa;
    QString imie;
    QString nazwisko;
    QString plec;
    QString komorka;
    QString komorka2; ///< its last nine digits
    Moment time_rej;
    QString user_rej;
    QString uwagi; ///< the days of her visits
};

/// A service with the clients whom it added to the list; one listed through an earlier service is not counted again.
struct CampaignService {
    Uslugi service;
    int ilosc = 0;
    QString uwagi; ///< their numbers
};

struct Campaign {
    std::vector<CampaignService> services;
    std::vector<CampaignClient> clients; ///< by code
    QStringList phones;                  ///< each complete number once, ascending
};

Campaign build_campaign(Database& db, const CampaignRequest& request);

/// Every service, archived ones included.
std::vector<Uslugi> all_services(Database& db);

Sheet campaign_sheet(const Campaign& campaign);

/// A group of tick boxes. A client passes it when she meets the condition of a ticked box.
struct CampaignFilter {
    struct Box {
        QString caption;
        Sql condition;
        bool ticked = true;
    };

    QString caption;
    std::vector<Box> boxes;
};

std::vector<CampaignFilter> consent_filters();
std::vector<CampaignFilter> further_filters();
/// The condition for the clients who pass every group.
Sql passing(const std::vector<CampaignFilter>& filters);

/// Derives the searchable copies of the phone numbers again, for the clients who meet `filter`.
void renew_phone_keys(Database& db, const Sql& filter);
Sheet phone_sheet(Database& db, const Sql& filter);

} // namespace hrb
