/*
 * Turns a path and a raw form body into a status and a JSON reply. answer() looks up the route,
 * parses the form, checks app_name and the user id by the route's rule, and only then calls the
 * handler, so handlers repeat none of these checks. The handlers keep no state of their own: they
 * go to the shared DevStore and translate its results into replies or refusals in English and
 * Japanese.
 */
#include "GameEndpoints.h"

#include "FormBody.h"
#include "Identifiers.h"

namespace devserver {

namespace {

using Handler = Reply (GameEndpoints::*)(const GameEndpoints::Form&, const std::string&);

// Whether an endpoint needs a registered user: always, only when the game sends an id (the
// list also goes out before registration), or never (registration itself).
enum class UserRule { Required, IfSent, Free };

struct Route {
    Handler handler;
    UserRule rule;
};

// A missing key and an empty value look the same to the callers, which treat both as not sent.
std::string field(const GameEndpoints::Form& form, const char* key) {
    auto found = form.find(key);
    return found == form.end() ? std::string() : found->second;
}

// Shared by the check and the get endpoint, so both answer in one shape; without a present,
// is_gettable is false and num is 0. nlohmann::json makes a braced list an object when every
// element is a pair that starts with a string, so the nesting of the braces matters here.
nlohmann::json pushPresentContent(const std::string& userId,
                                  const std::optional<PushPresent>& present) {
    return {{"content",
             {{"user_id", userId},
              {"present",
               {{"is_gettable", present.has_value()}, {"num", present ? present->num : 0}}}}}};
}

}  // namespace

// The store is held by reference and must outlive this object.
GameEndpoints::GameEndpoints(DevStore& store, std::string iconBaseUrl)
    : store_(store), iconBaseUrl_(std::move(iconBaseUrl)) {}

// Keep this list in step with the routes in answer(): a path that is only listed here would be
// answered with 404.
const std::vector<std::string>& GameEndpoints::paths() {
    static const std::vector<std::string> all = {
        "users/add/user",
        "users/present/check",
        "users/present/get",
        "users/invitation/input/user_id",
        "users/get/treasure_present",
        "masterdata/app2app/Android",
    };
    return all;
}

Reply GameEndpoints::refusal(int status, const char* message, const char* messageJa) {
    return {status, {{"error_message", message}, {"error_message_ja", messageJa}}};
}

Reply GameEndpoints::answer(const std::string& path, const std::string& body) {
    // The table sits inside a member function because the handlers it points to are private.
    static const std::map<std::string, Route> routes = {
        {"users/add/user", {&GameEndpoints::addUser, UserRule::Free}},
        {"users/present/check", {&GameEndpoints::pushPresentCheck, UserRule::Required}},
        {"users/present/get", {&GameEndpoints::pushPresentGet, UserRule::Required}},
        {"users/invitation/input/user_id", {&GameEndpoints::invitation, UserRule::Required}},
        {"users/get/treasure_present", {&GameEndpoints::treasurePresent, UserRule::Required}},
        {"masterdata/app2app/Android", {&GameEndpoints::appToApp, UserRule::IfSent}},
    };
    auto route = routes.find(path);
    if (route == routes.end())
        return refusal(404, "No such endpoint.", "そのエンドポイントはありません。");
    std::optional<Form> form = parseFormBody(body);
    if (!form)
        return refusal(400, "The request body is not a form.",
                       "リクエストの形式が正しくありません。");
    // Required on every endpoint, though only addUser reads the value afterwards.
    if (field(*form, "app_name").empty())
        return refusal(400, "app_name is missing.", "app_name がありません。");
    std::string userId = field(*form, "user_id");
    UserRule rule = route->second.rule;
    if (rule == UserRule::Required && userId.empty()) {
        return refusal(400, "This installation is not registered.",
                       "この端末はまだ登録されていません。");
    }
    // A Free route skips this, so a stale id can still reach addUser and be replaced. An empty id
    // gets this far only on IfSent and Free routes and passes. The format is tested first, so a
    // malformed id causes no store lookup.
    if (rule != UserRule::Free && !userId.empty() &&
        (!isValidUserId(userId) || !store_.hasUser(userId)))
        return refusal(400, "Unknown user_id.", "ユーザーIDが見つかりません。");
    return (this->*route->second.handler)(*form, userId);
}

Reply GameEndpoints::addUser(const Form& form, const std::string& userId) {
    // A registered installation asking again keeps its id.
    bool known = isValidUserId(userId) && store_.hasUser(userId);
    // The store adds a user only when the id is not known; an unknown or malformed id is not
    // refused but answered with a new one.
    return {200,
            {{"content", {{"user_id", known ? userId : store_.addUser(field(form, "app_name"))}}}}};
}

Reply GameEndpoints::pushPresentCheck(const Form&, const std::string& userId) {
    return {200, pushPresentContent(userId, store_.pendingPushPresent(userId))};
}

// Differs from pushPresentCheck only in the store call: this one claims the present it reports.
Reply GameEndpoints::pushPresentGet(const Form&, const std::string& userId) {
    return {200, pushPresentContent(userId, store_.claimPushPresent(userId))};
}

Reply GameEndpoints::invitation(const Form& form, const std::string& userId) {
    std::string inviter = field(form, "to_user_id");
    if (inviter.empty()) {
        return refusal(400, "Enter the invitation ID of the friend who invited you.",
                       "招待してくれた友達の招待IDを入力してください。");
    }
    InvitationReward reward;
    // A malformed inviter id gets the same answer as an unknown one, without asking the store. The
    // reward is filled in by acceptInvitation and read only in the Accepted case.
    InvitationOutcome outcome = isValidUserId(inviter)
                                    ? store_.acceptInvitation(userId, inviter, reward)
                                    : InvitationOutcome::UnknownInviter;
    switch (outcome) {
        case InvitationOutcome::Accepted:
            return {200,
                    {{"content",
                      {{"present",
                        {{"present_Num", reward.num},
                         {"present_name", reward.name},
                         {"present_name_ja", reward.nameJa}}}}}}};
        case InvitationOutcome::UnknownInviter:
            return refusal(400, "No player has this invitation ID.",
                           "この招待IDのプレイヤーはいません。");
        case InvitationOutcome::OwnId:
            return refusal(400, "You cannot enter your own invitation ID.",
                           "自分の招待IDは入力できません。");
        // Leaves the switch for the refusal at the end, so the function returns a reply on every
        // path. With no default case, compilers can warn when a new outcome is not handled.
        case InvitationOutcome::AlreadyInvited:
            break;
    }
    return refusal(400, "An invitation ID has already been entered.",
                   "招待IDはすでに入力されています。");
}

Reply GameEndpoints::treasurePresent(const Form& form, const std::string& userId) {
    std::optional<std::int64_t> presentId = parseDecimalId(field(form, "present_id"));
    // An id that is not a plain decimal number counts as Unknown. Claimed can therefore come only
    // from the store, which makes it valid to dereference presentId in that case.
    PresentClaim claim =
        presentId ? store_.claimPresent(userId, *presentId) : PresentClaim::Unknown;
    switch (claim) {
        case PresentClaim::Claimed:
            return {200, {{"content", {{"present_id", *presentId}}}}};
        case PresentClaim::Unknown:
            return refusal(400, "This present is not available.",
                           "このプレゼントは受け取れません。");
        case PresentClaim::AlreadyClaimed:
            break;
    }
    return refusal(400, "This present has already been received.",
                   "このプレゼントはすでに受け取り済みです。");
}

Reply GameEndpoints::appToApp(const Form&, const std::string& userId) {
    // Starting from array() sends an empty list as []; a default-constructed value would go out as
    // null.
    nlohmann::json apps = nlohmann::json::array();
    for (const PromotedApp& app : store_.apps()) {
        // App 7 without an iconUrl gets iconBaseUrl_ followed by "7.png". No separator is added,
        // so the base URL has to end with its own slash.
        apps.push_back(
            {{"app_name", app.appName},
             {"app_name_ja", app.appNameJa},
             {"packageName", app.packageName},
             {"app_id", app.appId},
             {"presentNum", app.presentNum},
             {"icon_url",
              app.iconUrl ? *app.iconUrl : iconBaseUrl_ + std::to_string(app.id) + ".png"}});
    }
    nlohmann::json presents = nlohmann::json::array();
    // An empty id must become "no user" here, which lists every present; passed on as a string it
    // would be looked up as a user.
    std::optional<std::string> listedFor;
    if (!userId.empty())
        listedFor = userId;
    for (const ServerPresent& present : store_.presentsFor(listedFor)) {
        presents.push_back({{"present_id", present.id},
                            {"present_name", present.name},
                            {"present_name_ja", present.nameJa},
                            {"present_num", present.num},
                            {"present_type", present.type}});
    }
    return {200, {{"content", {{"user_id", userId}, {"app2apps", apps}, {"presents", presents}}}}};
}

}  // namespace devserver
