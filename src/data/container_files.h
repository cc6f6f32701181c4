#pragma once

struct sqlite3;

namespace hrb {

/// The file system through which the containers are opened: SQLite's own, but for three things that save round trips
/// to a network share, where every read and write is one.
///
/// The rollback journal's writes are gathered until SQLite syncs, reads, measures or closes the journal. SQLite writes
/// each page that a transaction changes to the journal in three pieces. Nothing in a journal counts before it is
/// synced: until then a workstation that dies has not touched the container, and the journal's header still says
/// that it holds no page. So the pieces may as well reach the file at once, just before the sync, in the order written.
/// Should they fail to reach it (a full disk), that journal fails every call until SQLite cuts it back or closes it.
///
/// A container read page by page in the order of the file is read ahead, in growing pieces, while its shared lock is
/// held. No other workstation can change the container then; what was read ahead goes when the lock goes, and at any
/// write of this workstation's own. A read that does not follow on from one before is read as it stands. And while
/// nobody has committed since the latest lock that measured the container, and this workstation has written nothing
/// since, its length is known without asking.
const char* container_file_system();

/// From now on the attached container `schema` takes the shared lock of the connection's own container before its
/// own, as each statement of SQLite takes them, and each commit that writes both.
///
/// The reads of one event share a transaction, which locks each container at its first read of it. A read of the
/// attached container first and of the own one next would wait for another workstation's commit to both, which holds
/// the own container and waits for the attached one, until both failed as busy. Taking the own container's lock first
/// costs a lock, a look for a stopped save beside it and the release where an event reads only the attached container,
/// and the look where it reads both. A stopped save found so is undone before the attached container is locked.
void take_own_lock_first(sqlite3* connection, const char* schema);

} // namespace hrb
