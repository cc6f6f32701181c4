#pragma once

// The container `HRB` as a file: making it, and opening it.

#include "data/progress.h"

namespace hrb {

class Connection;
class Workstation;

/// Whether `folder` holds a container. A file of 0 bytes in its place (a copy that failed) holds nothing to lose, and
/// is made a container as at the first start.
bool has_container(const QString& folder);

/// Refuses, as `open_container` does, a file in the place of `folder`'s container that is not one, and passes a folder
/// without a container or with one of 0 bytes. It only reads the file, and takes no lock on it: the start asks this
/// before it writes anything into the folder. A file that SQLite cannot read passes too, for the opening to report.
void refuse_foreign_container(const QString& folder);

/// Refuses a second folder without a container of the program's: another program's file in its place, as
/// `refuse_foreign_container` does, or none at all, since a second folder never gets a new one from here. Each failure
/// names the folder and says what the salon can do. It only reads, so that nothing is locked or written into the folder
/// before its container is known for the salon's.
void require_second_container(const QString& folder);

/// Opens `connection` on the container of `folder`. A file there that is not one (not SQLite, or without any of the
/// program's tables) is refused with a `Failure::Kind::foreign` that names it and says what to do, and nothing is
/// written into it.
void open_container(Connection& connection, const QString& folder);

/// The folder that `std_pth_ktr` names; empty when it names none, or the data folder itself.
QString second_folder(const Workstation& ws);

/// Opens `ws.db` on the data folder's container, afresh when it is open already, as `open_container` does. Throws when
/// there is none.
void open_dbc(Workstation& ws);

/// The same under open windows, which keep the second folder. When that fails `ws.db` is left closed, so that nothing
/// meant for the second folder goes into our own tables.
void reopen_dbc(Workstation& ws);

/// The start-up's check: creates a missing container, or else reindexes when the marker inde.hrb asks for it; then
/// `open_dbc` and `add_missing_indexes`. While another workstation has a module open the marker is left for a later
/// start.
void prepare_container(Workstation& ws, const Progress& progress = no_progress);

/// Creates the container unless there is one: every table and tag, the rows of the folder's dBASE files, and
/// VERSION.MEM. When another workstation is creating it just now, waits for that one.
void create_container(Workstation& ws, const Progress& progress = no_progress);

/// Copies each NAME.DBF of `folder` into its empty table, keeping the record numbers. The files stay untouched.
void dod_bazy(Connection& container, const QString& folder, const Progress& progress = no_progress);

/// Builds a container aside, lets `fill` write its rows, and only when all is done makes it the folder's container.
/// A document counter that `fill` leaves out goes on from the documents. The caller has exclusive use.
void build_container(const QString& folder, const std::function<void(Connection&)>& fill, const Progress& progress);

/// Leaves the marker inde.hrb, so that the next start reindexes every table.
void request_reindex(const Workstation& ws);

/// Records in VERSION.MEM that the tables suit this version of the program.
void record_version(const Workstation& ws);

} // namespace hrb
