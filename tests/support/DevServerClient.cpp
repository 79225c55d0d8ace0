/*
 * Sends requests to the development server on the local machine over HTTPS and returns the status
 * with the parsed body. Admin calls and game calls differ in the header that carries their
 * credential, and both end in one sending method that picks the HTTP verb and reads the reply. No
 * connection is kept between calls.
 */
#include "DevServerClient.h"

#include <httplib.h>

DevServerClient::DevServerClient(int port, std::string caFile, std::string adminToken)
    : port_(port), caFile_(std::move(caFile)), adminToken_(std::move(adminToken)) {}

DevServerClient::Reply DevServerClient::admin(const std::string& method, const std::string& path,
                                              const nlohmann::json& body) {
    // A null body is sent as an empty payload, because dumping it would send the text "null".
    return adminRaw(method, path, body.is_null() ? "" : body.dump(), "application/json");
}

// Takes the payload as it is, so a caller can send bytes that are not JSON, as the icon upload
// does.
DevServerClient::Reply DevServerClient::adminRaw(const std::string& method, const std::string& path,
                                                 const std::string& payload,
                                                 const char* contentType) {
    return send(method, path, "X-Admin-Token", adminToken_, payload, contentType);
}

DevServerClient::Reply DevServerClient::putIcon(std::int64_t appId, const std::string& bytes) {
    return adminRaw("PUT", "/admin/apps/" + std::to_string(appId) + "/icon", bytes, "image/png");
}

DevServerClient::Reply DevServerClient::post(const std::string& path, const std::string& form,
                                             const std::string& apiKey) {
    // The slash is added here, so game paths are given without one ("users/add/user"), unlike the
    // admin paths.
    return send("POST", "/" + path, "APIKEY", apiKey, form, "application/x-www-form-urlencoded");
}

std::string DevServerClient::registerUser(const std::string& apiKey) {
    Reply reply = post("users/add/user", "app_name=Runevale&", apiKey);
    if (reply.status != 200 || !reply.body.is_object())
        return "";
    return reply.body["content"].value("user_id", "");
}

DevServerClient::Reply DevServerClient::send(const std::string& method, const std::string& path,
                                             const std::string& headerName,
                                             const std::string& headerValue,
                                             const std::string& payload, const char* contentType) {
    httplib::SSLClient client("127.0.0.1", port_);
    // The server's certificate is checked against its own authority, so this must be set before
    // the request goes out.
    client.set_ca_cert_path(caFile_.c_str());
    client.enable_server_certificate_verification(true);
    httplib::Headers headers = {{headerName, headerValue}};
    // Any method other than GET, DELETE and PUT is sent as POST. GET and DELETE leave the payload
    // out.
    httplib::Result result = method == "GET"      ? client.Get(path.c_str(), headers)
                             : method == "DELETE" ? client.Delete(path.c_str(), headers)
                             : method == "PUT"
                                 ? client.Put(path.c_str(), headers, payload, contentType)
                                 : client.Post(path.c_str(), headers, payload, contentType);
    if (!result)
        return {};
    // A body that is not JSON becomes a discarded value instead of an exception, so the status can
    // still be checked.
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
}
