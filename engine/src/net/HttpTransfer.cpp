/*
 * Performs one blocking HTTP transfer through a libcurl that is loaded at run time. All libcurl
 * calls go through a table of function pointers, filled once on first use and left empty, apart
 * from an error text, if loading fails. A transfer sets up an easy handle, lets libcurl call back
 * with body data and for cancellation, both sharing one Download on the stack, and then turns the
 * curl code, the status and the callback flags into a Result.
 */
#include "HttpTransfer.h"

// The type-checking wrappers are macros of the functions' own names, which would also rewrite
// the calls through the table below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/LoadedLibrary.h"

namespace engine {
namespace {

// libcurl, and the TLS, name and protocol libraries under it, are loaded by the first transfer
// (see LoadedLibrary).
#define KAVOSTA_CURL_FUNCTIONS(X) \
    X(curl_global_init)           \
    X(curl_easy_init)             \
    X(curl_easy_cleanup)          \
    X(curl_easy_setopt)           \
    X(curl_easy_perform)          \
    X(curl_easy_getinfo)          \
    X(curl_easy_strerror)         \
    X(curl_slist_append)          \
    X(curl_slist_free_all)

struct Curl {
    KAVOSTA_CURL_FUNCTIONS(KAVOSTA_LIBRARY_MEMBER)
    // Why the table is empty, when it is.
    std::string error;
};

// Expands only where locals called library and loaded exist, as in the lambda below.
#define KAVOSTA_RESOLVE_INTO_TABLE(name) KAVOSTA_LIBRARY_RESOLVE(library, loaded, name)

// Loaded once and kept for the process.
const Curl& curl() {
    // The static's initialiser runs once even if several threads arrive together. A failed load is
    // remembered too, so it is not tried again.
    static const Curl api = [] {
        LoadedLibrary library("libcurl.so.4");
        Curl loaded;
        KAVOSTA_CURL_FUNCTIONS(KAVOSTA_RESOLVE_INTO_TABLE)
        if (library.isComplete())
            return loaded;
        // A fresh table is returned instead of the partly filled one, so testing a single pointer
        // tells whether all the functions are there.
        Curl missing;
        missing.error = library.error();
        return missing;
    }();
    return api;
}

struct Download {
    std::vector<char> body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Returning fewer bytes than were offered makes libcurl abort the transfer. The check comes before
// the copy, so the body never exceeds the limit: with a limit of 1000 and 900 bytes held, a chunk
// of 200 is refused whole and tooLarge records why.
size_t receiveBody(char* data, size_t size, size_t count, void* userData) {
    auto* download = static_cast<Download*>(userData);
    std::size_t length = size * count;
    if (download->body.size() + length > download->limit) {
        download->tooLarge = true;
        return 0;
    }
    download->body.insert(download->body.end(), data, data + length);
    return length;
}

// A non-zero return makes libcurl abort the transfer, so a cancel takes effect at the next
// progress call, not at once.
int checkCancel(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Download*>(userData)->cancel->load() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl().curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl().curl_slist_free_all(list); }
};

}  // namespace

void HttpTransfer::initialiseLibrary() {
    // With no library this does nothing; perform reports the load error for each transfer instead.
    if (curl().curl_global_init)
        curl().curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpTransfer::Result HttpTransfer::perform(const Input& input, const std::atomic<bool>& cancel) {
    Result result;
    const Curl& api = curl();
    if (!api.curl_easy_init) {
        result.errorText = api.error;
        return result;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(api.curl_easy_init());
    if (!easy) {
        result.errorText = "cannot start a transfer";
        return result;
    }
    CURL* handle = easy.get();
    Download download;
    download.limit = input.maxResponseBytes;
    download.cancel = &cancel;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // An empty "Expect:" stops libcurl from waiting for "100 Continue" before larger bodies.
    curl_slist* rawHeaders = nullptr;
    for (const std::string& header : input.headers)
        rawHeaders = api.curl_slist_append(rawHeaders, header.c_str());
    rawHeaders = api.curl_slist_append(rawHeaders, "Expect:");
    std::unique_ptr<curl_slist, ListDeleter> headers(rawHeaders);

    api.curl_easy_setopt(handle, CURLOPT_URL, input.url.c_str());
    // Other schemes that libcurl may support, such as file, are refused.
    api.curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    api.curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    // Keeps libcurl from using signals for its timeouts, which would not suit a process with
    // several threads.
    api.curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    api.curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    api.curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name; VERIFYPEER alone checks only
    // the chain.
    api.curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a file of its own, the transfer uses libcurl's default certificates.
    if (!input.caFile.empty())
        api.curl_easy_setopt(handle, CURLOPT_CAINFO, input.caFile.c_str());
    api.curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(input.connectTimeout.count()));
    api.curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(input.totalTimeout.count()));
    // Stops at once when the server announces too large a body. A body of unannounced length gets
    // past this and is caught by receiveBody.
    api.curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(input.maxResponseBytes));
    api.curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receiveBody);
    api.curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);
    // Progress calls are off by default, and without them checkCancel would not run.
    api.curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    api.curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkCancel);
    api.curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &download);

    // POSTFIELDS needs a pointer even for an empty body, or libcurl would read standard input.
    const char* body = input.body.empty() ? "" : input.body.data();
    switch (input.method) {
        case HttpMethod::Get:
            api.curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Post:
        case HttpMethod::Put:
        case HttpMethod::Delete:
            // This replaces only the method word; POSTFIELDS below is what makes libcurl send a
            // body.
            api.curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, httpMethodName(input.method));
            // Post and Put send a body even when it has zero bytes, while a Delete without a body
            // goes out with none.
            if (input.method != HttpMethod::Delete || !input.body.empty()) {
                // The explicit size allows zero bytes in the body, which is not terminated.
                // POSTFIELDS does not copy, so input.body must stay unchanged until perform
                // returns.
                api.curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                                     static_cast<curl_off_t>(input.body.size()));
                api.curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body);
            }
            break;
    }

    CURLcode code = api.curl_easy_perform(handle);
    api.curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.responseCode);
    // Set once the connection (and TLS) was up and the request about to be written.
    curl_off_t pretransfer = 0;
    api.curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    // A refused connection leaves both values at 0, so sent stays false; a timeout while waiting
    // for the answer has a pretransfer time and gives true.
    result.sent = pretransfer > 0 || result.responseCode != 0;
    if (code == CURLE_OK) {
        // Any complete answer counts as transferred. A 404 keeps its body and also gets the error
        // text "HTTP status 404". A cancel that comes after completion changes nothing.
        result.transferred = true;
        result.body = std::move(download.body);
        if (result.responseCode != 200)
            result.errorText = "HTTP status " + std::to_string(result.responseCode);
    } else if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // The size is tested before the cancel flag and the general case, since a chunk refused by
        // receiveBody otherwise shows up as a mere write error. The partial body is not returned.
        result.errorText =
            "response body larger than " + std::to_string(input.maxResponseBytes) + " bytes";
    } else if (cancel.load()) {
        result.errorText = "cancelled";
    } else {
        // Here the part received so far is returned along with the error. The buffer's text is
        // more specific than the general one but can be empty.
        result.body = std::move(download.body);
        result.errorText = errorBuffer[0] ? errorBuffer : api.curl_easy_strerror(code);
    }
    return result;
}

}  // namespace engine
