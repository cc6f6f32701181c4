#pragma once

// The exchange with the head office, with its notices and messages.

#include <QString>

class QWidget;

namespace hrb {

class Workstation;

/// `trans_obr`, telling the user what kept it from starting. The result is `zakr` when everything was sent.
QString send_to_head_office(QWidget* parent, Workstation& ws, const QString& zakr);

/// "Transfer na serwer": sends the clients, suppliers and employees, and says how it went.
void send_contractors(QWidget* parent, Workstation& ws);

/// At a head office: asks, and fetches the branches' bookings and contractors.
void imp_centralny(QWidget* parent, Workstation& ws);

/// The box with which the exchange and the clean-ups give up.
void tell_no_go(QWidget* parent, const QString& text, const QString& title_prefix = {});

} // namespace hrb
