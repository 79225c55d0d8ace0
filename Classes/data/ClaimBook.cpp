/*
 * Reads and writes the ServerClaim rows that still count as open. The lookups share one select
 * that returns open rows oldest first, and the two single-claim lookups take its front. noteSend
 * and close touch only a row that open has stored before. Closing keeps the row in the table with
 * open = 0, where none of the queries here see it again.
 */
#include "data/ClaimBook.h"

#include "data/ServerClaim.h"
#include "data/ServerClaimManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// A missing value reads as an empty string.
std::string textOf(ServerClaim* row, const char* key) {
    engine::String* value = row->stringForKey(key);
    return value ? value->getString() : std::string();
}

// The where text is appended after "open = 1", so it must be empty or begin with " and"; its
// question marks take the values in order.
std::vector<ClaimBook::Claim> select(const std::string& where,
                                     const std::vector<std::string>& values) {
    std::vector<ClaimBook::Claim> claims;
    engine::Array* rows = ServerClaimManager::create()->sqlPrepare(
        "select kind, claimKey, jewels, sends from ServerClaim where open = 1" + where +
            " order by id",
        values);
    for (engine::Ref* object : *rows) {
        auto* row = dynamic_cast<ServerClaim*>(object);
        if (!row)
            continue;
        engine::String* jewels = row->stringForKey("jewels");
        engine::String* sends = row->stringForKey("sends");
        claims.push_back({textOf(row, "kind"), textOf(row, "claimKey"),
                          jewels ? jewels->int64Value() : 0, sends ? sends->intValue() : 0});
    }
    return claims;
}

// The select orders by id, so the front is the row with the lowest id.
std::optional<ClaimBook::Claim> first(std::vector<ClaimBook::Claim> claims) {
    if (claims.empty())
        return std::nullopt;
    return claims.front();
}

}  // namespace

// The insert names neither open nor sends, so a new row takes both from the table's defaults.
bool ClaimBook::open(const std::string& kind, const std::string& key, int64_t jewels) {
    if (find(kind, key))
        return true;
    if (ServerClaimManager::create()->sqlExecWithValues(
            "insert into ServerClaim (kind, claimKey, jewels) values (?, ?, ?)",
            {kind, key, std::to_string(jewels)}))
        return true;
    engine::log("ClaimBook: the %s claim could not be recorded; it is not sent", kind.c_str());
    return false;
}

std::optional<ClaimBook::Claim> ClaimBook::find(const std::string& kind, const std::string& key) {
    return first(select(" and kind = ? and claimKey = ?", {kind, key}));
}

std::optional<ClaimBook::Claim> ClaimBook::findKind(const std::string& kind) {
    return first(select(" and kind = ?", {kind}));
}

std::vector<ClaimBook::Claim> ClaimBook::openClaims() {
    return select("", {});
}

// The sum is done in SQL, so no stale count is written back.
bool ClaimBook::noteSend(const std::string& kind, const std::string& key) {
    return ServerClaimManager::create()->sqlExecWithValues(
        "update ServerClaim set sends = sends + 1 where open = 1 and kind = ? and claimKey = ?",
        {kind, key});
}

bool ClaimBook::close(ZelkBaseManager* manager, const std::string& kind, const std::string* key) {
    if (key)
        return manager->sqlExecWithValues(
            "update ServerClaim set open = 0 where open = 1 and kind = ? and claimKey = ?",
            {kind, *key});
    return manager->sqlExecWithValues("update ServerClaim set open = 0 where open = 1 and kind = ?",
                                      {kind});
}
