/*
 * Keeps a readable record of HTTP requests. Adding a request copies its method, URL, headers and
 * body into a plain record, masking header values with telling names on the way in, so the text
 * built later needs no request object and prints one line per record in the order they were added.
 */
#include "engine/net/HttpRequestLog.h"

#include <algorithm>
#include <cctype>

#include "engine/base/QuotedText.h"

namespace engine {
namespace {

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string HttpRequestRecord::toString() const {
    std::string line = std::string("http ") + httpMethodName(method) + " " + url + " headers=[";
    for (std::size_t i = 0; i < headers.size(); ++i)
        line += (i ? ", " : "") + quotedText(headers[i]);
    return line + "] body=" + quotedText(body);
}

void HttpRequestLog::add(const HttpRequest& request) {
    HttpRequestRecord record{request.getMethod(), request.getUrl(), {}, {}};
    for (const std::string& header : request.getHeaders())
        record.headers.push_back(maskHeader(header));
    record.body.assign(request.getRequestData().begin(), request.getRequestData().end());
    records_.push_back(std::move(record));
}

std::string HttpRequestLog::getText() const {
    std::string text;
    for (const HttpRequestRecord& record : records_)
        text += record.toString() + "\n";
    return text;
}

std::string HttpRequestLog::maskHeader(const std::string& header) {
    // Without a colon, find gives npos and the whole header is taken as the name; a header of just
    // "Token" then becomes "Token: " plus kMask.
    std::string::size_type colon = header.find(':');
    std::string name = lowerCase(header.substr(0, colon));
    bool secret = name.find("key") != std::string::npos ||
                  name.find("token") != std::string::npos ||
                  name.find("authorization") != std::string::npos;
    if (!secret)
        return header;
    return header.substr(0, colon) + ": " + kMask;
}

}  // namespace engine
