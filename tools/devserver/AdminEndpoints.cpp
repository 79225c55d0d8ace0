/*
 * Builds the table of admin routes and turns their requests into calls on the store and the fault
 * plan. Handlers with a JSON body run inside `withJson`, which changes the exceptions of a missing
 * or mistyped field into a 400, so they can read fields without catching anything. They read and
 * check the body before they change state, so a body refused that way leaves nothing half done.
 * The icon upload takes raw bytes and goes round `withJson`.
 */
#include "AdminEndpoints.h"

#include <algorithm>
#include <stdexcept>

#include "Identifiers.h"

namespace devserver {

namespace {

Reply badRequest(const std::string& message) {
    return {400, {{"error_message", message}}};
}

// Parses the JSON object body and hands it on; a body that is not a JSON object, or a field
// of the wrong type, is refused with 400.
std::function<Reply(const httplib::Request&)> withJson(
    std::function<Reply(const nlohmann::json&)> answer) {
    // The handler is captured by copy, because the returned function is called long after
    // `withJson` has ended.
    return [answer](const httplib::Request& request) {
        // With exceptions switched off, malformed text yields a discarded value, which is not an
        // object either, so one check covers bad syntax as well as arrays and plain values.
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object())
            return badRequest("the body is not a JSON object");
        try {
            return answer(body);
        } catch (const nlohmann::json::exception& error) {
            return badRequest(error.what());
        } catch (const std::invalid_argument& error) {
            return badRequest(error.what());
        }
    };
}

// A required field; throws when it is missing, or a JSON type error when it is mistyped.
template <typename T>
T required(const nlohmann::json& body, const char* key) {
    // A key with an explicit null counts as present here and then fails in `get` as a type error.
    if (!body.contains(key))
        throw std::invalid_argument(std::string(key) + " is missing");
    return body.at(key).get<T>();
}

}  // namespace

// The store and the fault plan are held by reference and have to outlive this object; the names
// and the base address are its own.
AdminEndpoints::AdminEndpoints(DevStore& store, FaultPlan& faults,
                               std::vector<std::string> faultNames, std::string iconBaseUrl)
    : store_(store),
      faults_(faults),
      faultNames_(std::move(faultNames)),
      iconBaseUrl_(std::move(iconBaseUrl)) {}

std::vector<AdminEndpoints::Route> AdminEndpoints::routes() {
    using J = const nlohmann::json&;
    // The handlers capture `this`, so the object must stay in place for as long as the routes are
    // served. The parentheses in the icon pattern capture the id that `setIcon` reads.
    return {
        {"GET", "/admin/state",
         [this](const httplib::Request&) {
             return Reply{200, store_.snapshot()};
         }},
        {"POST", "/admin/push-presents", withJson([this](J b) { return addPushPresent(b); })},
        {"POST", "/admin/presents", withJson([this](J b) { return addPresent(b); })},
        {"POST", "/admin/apps", withJson([this](J b) { return addApp(b); })},
        {"PUT", R"(/admin/apps/(\d+)/icon)",
         [this](const httplib::Request& request) { return setIcon(request); }},
        {"PUT", "/admin/invitation-reward",
         withJson([this](J b) { return setInvitationReward(b); })},
        {"PUT", "/admin/sheets", withJson([this](J b) { return putSheet(b); })},
        {"POST", "/admin/faults", withJson([this](J b) { return addFault(b); })},
        {"DELETE", "/admin/faults",
         [this](const httplib::Request&) {
             faults_.clear();
             return Reply{200, nlohmann::json::object()};
         }},
    };
}

Reply AdminEndpoints::addPushPresent(const nlohmann::json& body) {
    // A missing `user_id` and a null one both leave this empty; a given one must belong to a known
    // user.
    std::optional<std::string> userId;
    if (body.contains("user_id") && !body.at("user_id").is_null()) {
        userId = body.at("user_id").get<std::string>();
        if (!store_.hasUser(*userId))
            return badRequest("unknown user_id");
    }
    return {200, {{"id", store_.addPushPresent(required<std::int64_t>(body, "num"), userId)}}};
}

Reply AdminEndpoints::addPresent(const nlohmann::json& body) {
    ServerPresent present;
    present.name = required<std::string>(body, "name");
    present.nameJa = required<std::string>(body, "name_ja");
    present.num = required<std::int64_t>(body, "num");
    // The default stands in for a missing key only: a mistyped `type` still ends in a 400.
    present.type = body.value("type", std::int64_t{0});
    return {200, {{"present_id", store_.addPresent(present)}}};
}

Reply AdminEndpoints::addApp(const nlohmann::json& body) {
    PromotedApp app;
    app.appName = required<std::string>(body, "app_name");
    // The Japanese name falls back to `app_name`, and further down the app id falls back to the
    // package name, so three fields are enough for an app.
    app.appNameJa = body.value("app_name_ja", app.appName);
    app.packageName = required<std::string>(body, "package_name");
    app.appId = body.value("app_id", app.packageName);
    app.presentNum = required<std::int64_t>(body, "present_num");
    if (body.contains("icon_url"))
        app.iconUrl = body.at("icon_url").get<std::string>();
    std::int64_t id = store_.addApp(app);
    // The store reports a name already taken by the id 0.
    if (id == 0)
        return {409, {{"error_message", "an app of that name exists"}}};
    // Without an `icon_url` the reply gives an address built from the new id, such as the base
    // followed by "7.png" for id 7; the app was handed to the store with the field unset.
    return {200,
            {{"id", id},
             {"icon_url", app.iconUrl.value_or(iconBaseUrl_ + std::to_string(id) + ".png")}}};
}

Reply AdminEndpoints::setIcon(const httplib::Request& request) {
    std::optional<std::int64_t> id = parseDecimalId(request.matches[1]);
    std::string type = request.get_header_value("Content-Type");
    // The id is tested before it is dereferenced, and an unusable id gets the same 404 as an
    // unknown app. An upload without a content type counts as PNG.
    if (!id || !store_.setIcon(*id, {request.body, type.empty() ? "image/png" : type}))
        return {404, {{"error_message", "no such app"}}};
    return {200, {{"id", *id}, {"icon_bytes", request.body.size()}}};
}

Reply AdminEndpoints::setInvitationReward(const nlohmann::json& body) {
    // Braced initialisers run from left to right, so with several fields missing the message names
    // the first.
    InvitationReward reward{required<std::int64_t>(body, "num"),
                            required<std::string>(body, "name"),
                            required<std::string>(body, "name_ja")};
    store_.setInvitationReward(reward);
    return {200, {{"num", reward.num}, {"name", reward.name}, {"name_ja", reward.nameJa}}};
}

Reply AdminEndpoints::putSheet(const nlohmann::json& body) {
    std::string bookId = required<std::string>(body, "book_id");
    std::string sheetName = required<std::string>(body, "sheet_name");
    if (!body.contains("document"))
        return badRequest("document is missing");
    // The document is stored as serialised text, so the spacing of the request is not kept. Any
    // JSON value is accepted, null included.
    store_.putSheet(bookId, sheetName, body.at("document").dump());
    return {200, nlohmann::json::object()};
}

Reply AdminEndpoints::addFault(const nlohmann::json& body) {
    std::string endpoint = required<std::string>(body, "endpoint");
    // A misspelt endpoint is refused here instead of leaving a fault that no request would meet.
    if (std::find(faultNames_.begin(), faultNames_.end(), endpoint) == faultNames_.end())
        return badRequest("no endpoint named " + endpoint);
    Fault fault;
    fault.delay = std::chrono::milliseconds(body.value("delay_ms", 0));
    fault.drop = body.value("drop", false);
    // Left unset unless sent, so the range check further down applies to a given status alone.
    if (body.contains("status"))
        fault.status = body.at("status").get<int>();
    fault.body = body.value("body", std::string());
    fault.contentType = body.value("content_type", fault.contentType);
    fault.location = body.value("location", std::string());
    fault.times = body.value("times", 1);
    // Zero passes for both `delay_ms` and `times`; statuses 100 and 599 pass, 99 and 600 do not.
    if (fault.delay.count() < 0 || fault.times < 0 ||
        (fault.status && (*fault.status < 100 || *fault.status > 599)))
        return badRequest("delay_ms and times must not be negative, status must be 100 to 599");
    faults_.add(endpoint, fault);
    return {200, {{"endpoint", endpoint}}};
}

}  // namespace devserver
