#pragma once

namespace hrb {

/// The file system through which the containers are opened: SQLite's own, but for the rollback journal, whose
/// writes it gathers until SQLite syncs, reads, measures or closes the journal.
///
/// SQLite writes each page that a transaction changes to the journal in three pieces, and on a network share each
/// write is a round trip. Nothing in a journal counts before it is synced: until then a workstation that dies has
/// not touched the container, and the journal's header still says that it holds no page. So the pieces may as well
/// reach the file at once, just before the sync, in the order written.
const char* gathering_journal_files();

} // namespace hrb
