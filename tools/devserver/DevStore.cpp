/*
 * Keeps the server's state in one SQLite database: users, presents and their claims, invitations,
 * promoted apps with icons, and sheets. After construction each operation holds mutex_ for its
 * whole length, because all threads share the connection db_, and sqlite3_changes() and
 * sqlite3_last_insert_rowid() report on that connection's latest write. mutex_ is not recursive,
 * so these methods must not call one another. Operations that read before they write also open a
 * Transaction, which rolls back on an early return or an exception.
 */
#include "DevStore.h"

#include <ctime>
#include <stdexcept>

#include "Identifiers.h"
#include "SqliteStatement.h"

namespace devserver {

namespace {

// Run on each opening, so each statement must be harmless when repeated. IF NOT EXISTS leaves an
// existing table as it is: a column added here does not reach a database made earlier. The claim
// tables' composite keys allow one claim per user and present, and invitee as primary key allows
// one invitation per user. CHECK (id = 1) keeps invitation_reward to a single row, and OR IGNORE
// preserves a reward that was changed before a restart.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
  user_id TEXT PRIMARY KEY,
  app_name TEXT NOT NULL,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS push_presents (
  id INTEGER PRIMARY KEY,
  user_id TEXT,
  num INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS push_present_claims (
  push_present_id INTEGER NOT NULL REFERENCES push_presents(id),
  user_id TEXT NOT NULL REFERENCES users(user_id),
  claimed_at INTEGER NOT NULL,
  PRIMARY KEY (push_present_id, user_id));
CREATE TABLE IF NOT EXISTS invitation_reward (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  num INTEGER NOT NULL,
  name TEXT NOT NULL,
  name_ja TEXT NOT NULL);
INSERT OR IGNORE INTO invitation_reward VALUES
  (1, 10, 'Invitation reward: 10 jewels', '招待ボーナス：ジュエル10個');
CREATE TABLE IF NOT EXISTS invitations (
  invitee TEXT PRIMARY KEY REFERENCES users(user_id),
  inviter TEXT NOT NULL REFERENCES users(user_id),
  num INTEGER NOT NULL,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS presents (
  present_id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  name_ja TEXT NOT NULL,
  num INTEGER NOT NULL,
  type INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS present_claims (
  present_id INTEGER NOT NULL REFERENCES presents(present_id),
  user_id TEXT NOT NULL REFERENCES users(user_id),
  claimed_at INTEGER NOT NULL,
  PRIMARY KEY (present_id, user_id));
CREATE TABLE IF NOT EXISTS apps (
  id INTEGER PRIMARY KEY,
  app_name TEXT NOT NULL UNIQUE,
  app_name_ja TEXT NOT NULL,
  package_name TEXT NOT NULL,
  app_id TEXT NOT NULL,
  present_num INTEGER NOT NULL,
  icon_url TEXT,
  icon BLOB,
  icon_type TEXT);
CREATE TABLE IF NOT EXISTS sheets (
  book_id TEXT NOT NULL,
  sheet_name TEXT NOT NULL,
  document TEXT NOT NULL,
  PRIMARY KEY (book_id, sheet_name));
)sql";

// The lowest-numbered present that is open to this user and not yet claimed by them; a NULL
// user_id makes it open to everyone. With present 1 for everyone and present 2 for user A, A gets
// 1, then 2, then nothing, while B gets only 1. ?1 appears twice but is bound once.
const char* const kPendingPushPresent =
    "SELECT id, num FROM push_presents p WHERE (p.user_id IS NULL OR p.user_id = ?1) AND NOT "
    "EXISTS (SELECT 1 FROM push_present_claims c WHERE c.push_present_id = p.id AND c.user_id = "
    "?1) ORDER BY id LIMIT 1";

// Whole seconds since the epoch, the unit of the created_at and claimed_at columns.
std::int64_t now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

// Rolls back unless committed, so a failed step leaves no half-written grant.
class Transaction {
  public:
    // IMMEDIATE takes the write lock at once, so no other connection can write between the reads
    // and the insert that depends on them. Should this statement throw, the destructor does not
    // run and no ROLLBACK is sent.
    explicit Transaction(sqlite3* db) : db_(db) { SqliteStatement(db_, "BEGIN IMMEDIATE").run(); }
    ~Transaction() {
        // Uses plain sqlite3_exec and ignores its result, because a destructor may run during an
        // exception and must not throw.
        if (!committed_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        SqliteStatement(db_, "COMMIT").run();
        // Set only after COMMIT has gone through; if that throws, the destructor still rolls back.
        committed_ = true;
    }

  private:
    sqlite3* db_;
    bool committed_ = false;
};

// Takes the raw connection and does not lock, since its caller snapshot() already holds mutex_.
// The sql must have one parameter for the id and give the user id as its first column.
nlohmann::json claimedBy(sqlite3* db, const char* sql, std::int64_t id) {
    nlohmann::json users = nlohmann::json::array();
    SqliteStatement query(db, sql);
    query.bind(1, id);
    while (query.step())
        users.push_back(query.text(0));
    return users;
}

}  // namespace

DevStore::DevStore(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the handle is closed. SQLite
        // usually supplies a handle even when opening fails; it is null only when memory ran out.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
    // Waits up to two seconds for a lock held by another connection instead of failing at once.
    // Set first, so that it covers the statements below too.
    sqlite3_busy_timeout(db_, 2000);
    // SQLite leaves foreign keys unchecked unless each connection asks for them; without this the
    // REFERENCES clauses in kSchema would have no effect.
    execute("PRAGMA foreign_keys = ON");
    // A write-ahead log with fewer syncs keeps each request to a millisecond or so; a lost
    // last write after a power cut is acceptable for a development server.
    execute("PRAGMA journal_mode = WAL");
    execute("PRAGMA synchronous = NORMAL");
    execute(kSchema);
}

DevStore::~DevStore() {
    sqlite3_close(db_);
}

void DevStore::execute(const char* sql) {
    char* error = nullptr;
    // sqlite3_exec runs all the statements in the text, which kSchema relies on.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated the text, so it is copied into the string and then released with
        // sqlite3_free before the throw.
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + message);
    }
}

std::string DevStore::addUser(const std::string& appName) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (;;) {
        std::string userId = newUserId();
        SqliteStatement insert(db_, "INSERT OR IGNORE INTO users VALUES (?, ?, ?)");
        insert.bind(1, userId).bind(2, appName).bind(3, now()).run();
        // OR IGNORE turns an id that is already taken into zero changed rows rather than an error,
        // and the loop then tries a new id. Only an id whose row was really written is returned.
        if (sqlite3_changes(db_) == 1)
            return userId;
    }
}

bool DevStore::hasUser(const std::string& userId) {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement query(db_, "SELECT 1 FROM users WHERE user_id = ?");
    query.bind(1, userId);
    return query.step();
}

std::optional<PushPresent> DevStore::pendingPushPresent(const std::string& userId) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only looks: the present stays pending until claimPushPresent() records it, so repeated calls
    // give the same answer.
    SqliteStatement query(db_, kPendingPushPresent);
    query.bind(1, userId);
    if (!query.step())
        return std::nullopt;
    return PushPresent{query.integer(0), query.integer(1)};
}

std::optional<PushPresent> DevStore::claimPushPresent(const std::string& userId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Transaction transaction(db_);
    // Asks again rather than trusting an earlier pendingPushPresent(), because another request may
    // have claimed that present in the meantime.
    SqliteStatement query(db_, kPendingPushPresent);
    query.bind(1, userId);
    if (!query.step())
        return std::nullopt;
    PushPresent present{query.integer(0), query.integer(1)};
    SqliteStatement claim(db_, "INSERT INTO push_present_claims VALUES (?, ?, ?)");
    // The claim row is what stops the present from being found again; the push_presents row stays,
    // as other users may still be due it. The foreign key rejects a user who is not in users.
    claim.bind(1, present.id).bind(2, userId).bind(3, now()).run();
    transaction.commit();
    return present;
}

std::int64_t DevStore::addPushPresent(std::int64_t num, const std::optional<std::string>& userId) {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement insert(db_, "INSERT INTO push_presents (user_id, num) VALUES (?, ?)");
    // Without a user the column is NULL and the present goes to everyone. This column has no
    // foreign key, so an id not in users is stored as well.
    insert.bind(1, userId).bind(2, num).run();
    return sqlite3_last_insert_rowid(db_);
}

InvitationReward DevStore::invitationReward() {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement query(db_, "SELECT num, name, name_ja FROM invitation_reward");
    // The result needs no check: kSchema inserts the row, and no method here deletes it.
    query.step();
    return {query.integer(0), query.text(1), query.text(2)};
}

void DevStore::setInvitationReward(const InvitationReward& reward) {
    std::lock_guard<std::mutex> lock(mutex_);
    // No WHERE is needed, as the table cannot hold more than one row.
    SqliteStatement update(db_, "UPDATE invitation_reward SET num = ?, name = ?, name_ja = ?");
    update.bind(1, reward.num).bind(2, reward.name).bind(3, reward.nameJa).run();
}

InvitationOutcome DevStore::acceptInvitation(const std::string& invitee, const std::string& inviter,
                                             InvitationReward& paid) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The checks run in a fixed order, so one outcome is reported when several apply: an unknown
    // inviter wins over an invitee who was invited before. `paid` is left untouched by all three
    // refusals.
    if (invitee == inviter)
        return InvitationOutcome::OwnId;
    Transaction transaction(db_);
    SqliteStatement known(db_, "SELECT 1 FROM users WHERE user_id = ?");
    known.bind(1, inviter);
    if (!known.step())
        return InvitationOutcome::UnknownInviter;
    SqliteStatement done(db_, "SELECT 1 FROM invitations WHERE invitee = ?");
    done.bind(1, invitee);
    if (done.step())
        return InvitationOutcome::AlreadyInvited;
    // Read inside the transaction, and with its own query because invitationReward() would lock
    // mutex_ a second time.
    SqliteStatement reward(db_, "SELECT num, name, name_ja FROM invitation_reward");
    reward.step();
    paid = {reward.integer(0), reward.text(1), reward.text(2)};
    SqliteStatement insert(db_, "INSERT INTO invitations VALUES (?, ?, ?, ?)");
    // Stores the amount paid, not a link to the reward: after a payment of 10, raising the reward
    // to 20 leaves this row at 10. An invitee missing from users is rejected by the foreign key.
    insert.bind(1, invitee).bind(2, inviter).bind(3, paid.num).bind(4, now()).run();
    transaction.commit();
    return InvitationOutcome::Accepted;
}

std::vector<ServerPresent> DevStore::presentsFor(const std::optional<std::string>& userId) {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement query(
        db_,
        "SELECT present_id, name, name_ja, num, type FROM presents p WHERE NOT EXISTS (SELECT 1 "
        "FROM present_claims c WHERE c.present_id = p.present_id AND c.user_id = ?) ORDER BY "
        "present_id");
    // Without a user the parameter is NULL, and a comparison with NULL is never true, so no claim
    // matches and every present is listed.
    query.bind(1, userId);
    std::vector<ServerPresent> presents;
    while (query.step()) {
        presents.push_back(
            {query.integer(0), query.text(1), query.text(2), query.integer(3), query.integer(4)});
    }
    return presents;
}

PresentClaim DevStore::claimPresent(const std::string& userId, std::int64_t presentId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Transaction transaction(db_);
    // Separate from the insert so that an unknown present has its own result; the foreign key
    // would otherwise make it an error.
    SqliteStatement known(db_, "SELECT 1 FROM presents WHERE present_id = ?");
    known.bind(1, presentId);
    if (!known.step())
        return PresentClaim::Unknown;
    SqliteStatement claim(db_, "INSERT OR IGNORE INTO present_claims VALUES (?, ?, ?)");
    // OR IGNORE covers the repeated claim, which changes no row and is reported below. It does not
    // cover foreign keys, so an unknown user is still an error.
    claim.bind(1, presentId).bind(2, userId).bind(3, now()).run();
    if (sqlite3_changes(db_) == 0)
        return PresentClaim::AlreadyClaimed;
    transaction.commit();
    return PresentClaim::Claimed;
}

std::int64_t DevStore::addPresent(const ServerPresent& present) {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement insert(db_,
                           "INSERT INTO presents (name, name_ja, num, type) VALUES (?, ?, ?, ?)");
    // present_id is left out of the insert, so SQLite assigns it and an id inside `present` has no
    // effect.
    insert.bind(1, present.name).bind(2, present.nameJa).bind(3, present.num).bind(4, present.type);
    insert.run();
    return sqlite3_last_insert_rowid(db_);
}

std::vector<PromotedApp> DevStore::apps() {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement query(db_,
                          "SELECT id, app_name, app_name_ja, package_name, app_id, present_num, "
                          "icon_url FROM apps ORDER BY id");
    std::vector<PromotedApp> apps;
    while (query.step()) {
        PromotedApp app{query.integer(0), query.text(1),    query.text(2), query.text(3),
                        query.text(4),    query.integer(5), std::nullopt};
        // Keeps an app with no stored URL apart from one whose URL is empty.
        if (!query.isNull(6))
            app.iconUrl = query.text(6);
        apps.push_back(app);
    }
    return apps;
}

std::int64_t DevStore::addApp(const PromotedApp& app) {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement insert(db_,
                           "INSERT OR IGNORE INTO apps (app_name, app_name_ja, package_name, "
                           "app_id, present_num, icon_url) VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, app.appName).bind(2, app.appNameJa).bind(3, app.packageName);
    insert.bind(4, app.appId).bind(5, app.presentNum).bind(6, app.iconUrl).run();
    // A name that is already taken is ignored by the insert and gives 0, which SQLite does not
    // assign as a first id, since it counts from 1. The check is needed because an ignored insert
    // leaves sqlite3_last_insert_rowid() at the id of some earlier row.
    return sqlite3_changes(db_) == 1 ? sqlite3_last_insert_rowid(db_) : 0;
}

bool DevStore::setIcon(std::int64_t appId, const Icon& icon) {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement update(db_, "UPDATE apps SET icon = ?, icon_type = ? WHERE id = ?");
    update.bindBlob(1, icon.bytes).bind(2, icon.contentType).bind(3, appId).run();
    // False means that no app has this id. Storing the same icon again still counts as a change.
    return sqlite3_changes(db_) == 1;
}

std::optional<Icon> DevStore::icon(std::int64_t appId) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An app whose icon was never set has NULL here and is filtered out, so the caller cannot tell
    // it from an unknown app.
    SqliteStatement query(db_,
                          "SELECT icon, icon_type FROM apps WHERE id = ? AND icon IS NOT NULL");
    query.bind(1, appId);
    if (!query.step())
        return std::nullopt;
    return Icon{query.text(0), query.text(1)};
}

void DevStore::putSheet(const std::string& bookId, const std::string& sheetName,
                        const std::string& document) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The key is the pair of book and sheet name, so a second upload replaces the first and other
    // sheets of that book stay.
    SqliteStatement insert(db_, "INSERT OR REPLACE INTO sheets VALUES (?, ?, ?)");
    insert.bind(1, bookId).bind(2, sheetName).bind(3, document).run();
}

std::optional<std::string> DevStore::sheet(const std::string& bookId,
                                           const std::string& sheetName) {
    std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement query(db_, "SELECT document FROM sheets WHERE book_id = ? AND sheet_name = ?");
    query.bind(1, bookId).bind(2, sheetName);
    if (!query.step())
        return std::nullopt;
    return query.text(0);
}

nlohmann::json DevStore::snapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json state;
    // Each list starts as an empty array, so a table without rows shows up as [] and its key is
    // not missing.
    state["users"] = nlohmann::json::array();
    // created_at counts in seconds, so users made within the same second are ordered by id to keep
    // the output stable.
    SqliteStatement users(db_, "SELECT user_id, app_name FROM users ORDER BY created_at, user_id");
    while (users.step())
        state["users"].push_back({{"user_id", users.text(0)}, {"app_name", users.text(1)}});

    state["push_presents"] = nlohmann::json::array();
    SqliteStatement pushes(db_, "SELECT id, user_id, num FROM push_presents ORDER BY id");
    while (pushes.step()) {
        nlohmann::json push = {{"id", pushes.integer(0)}, {"num", pushes.integer(2)}};
        // A default-constructed json is null, which here marks a present meant for everyone.
        push["user_id"] = pushes.isNull(1) ? nlohmann::json() : nlohmann::json(pushes.text(1));
        push["claimed_by"] = claimedBy(
            db_, "SELECT user_id FROM push_present_claims WHERE push_present_id = ? ORDER BY 1",
            pushes.integer(0));
        state["push_presents"].push_back(push);
    }

    SqliteStatement reward(db_, "SELECT num, name, name_ja FROM invitation_reward");
    reward.step();
    state["invitation_reward"] = {
        {"num", reward.integer(0)}, {"name", reward.text(1)}, {"name_ja", reward.text(2)}};

    state["invitations"] = nlohmann::json::array();
    SqliteStatement invitations(db_, "SELECT invitee, inviter, num FROM invitations ORDER BY 1");
    while (invitations.step()) {
        state["invitations"].push_back({{"invitee", invitations.text(0)},
                                        {"inviter", invitations.text(1)},
                                        {"num", invitations.integer(2)}});
    }

    state["presents"] = nlohmann::json::array();
    SqliteStatement presents(
        db_, "SELECT present_id, name, name_ja, num, type FROM presents ORDER BY 1");
    while (presents.step()) {
        state["presents"].push_back(
            {{"present_id", presents.integer(0)},
             {"name", presents.text(1)},
             {"name_ja", presents.text(2)},
             {"num", presents.integer(3)},
             {"type", presents.integer(4)},
             {"claimed_by",
              claimedBy(db_, "SELECT user_id FROM present_claims WHERE present_id = ? ORDER BY 1",
                        presents.integer(0))}});
    }

    state["apps"] = nlohmann::json::array();
    // length(icon) gives the size in bytes, so the snapshot tells whether an icon is there without
    // carrying its data.
    SqliteStatement apps(db_,
                         "SELECT id, app_name, app_name_ja, package_name, app_id, present_num, "
                         "icon_url, length(icon) FROM apps ORDER BY id");
    while (apps.step()) {
        nlohmann::json app = {{"id", apps.integer(0)},        {"app_name", apps.text(1)},
                              {"app_name_ja", apps.text(2)},  {"package_name", apps.text(3)},
                              {"app_id", apps.text(4)},       {"present_num", apps.integer(5)},
                              {"icon_bytes", apps.integer(7)}};
        app["icon_url"] = apps.isNull(6) ? nlohmann::json() : nlohmann::json(apps.text(6));
        state["apps"].push_back(app);
    }
    return state;
}

}  // namespace devserver
