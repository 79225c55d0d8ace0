// The page's functions that the engine's browser files call (engine/src/web/). The build's
// minifier mangles destructuring, so none is used here.
mergeInto(LibraryManager.library, {
  // One request through fetch. Answers kavostaFetchDone(transfer, ok, sent, status, body,
  // size, error) with a malloc'ed body and error text, which the engine frees. Redirects are
  // refused, the time-out is one for the whole transfer, and the body is cut off as soon as it
  // passes maxBytes.
  kavostaFetchStart: function (transfer, method, url, headers, body, bodySize, timeoutMs, maxBytes) {
    const newString = (text) => {
      const size = lengthBytesUTF8(text) + 1;
      const pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    };
    const address = UTF8ToString(url);
    let readable = true;
    try {
      new URL(address);
    } catch (error) {
      readable = false;
    }
    const done = (ok, status, bytes, error) => {
      let pointer = 0;
      if (bytes && bytes.length) {
        pointer = _malloc(bytes.length);
        HEAPU8.set(bytes, pointer);
      }
      Module["_kavostaFetchDone"](transfer, ok, readable ? 1 : 0, status, pointer,
                                  bytes ? bytes.length : 0, error ? newString(error) : 0);
    };
    const init = {
      method: UTF8ToString(method),
      headers: new Headers(),
      redirect: "manual",
      credentials: "omit",
      cache: "no-store",
    };
    for (const line of UTF8ToString(headers).split("\n")) {
      const colon = line.indexOf(":");
      if (colon > 0)
        init.headers.append(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
    }
    if (bodySize > 0)
      init.body = HEAPU8.slice(body, body + bodySize);
    const controller = new AbortController();
    init.signal = controller.signal;
    let timedOut = false;
    const timer = setTimeout(() => {
      timedOut = true;
      controller.abort();
    }, timeoutMs);
    (async () => {
      const response = await fetch(address, init);
      if (response.type === "opaqueredirect")
        throw new Error("redirect refused");
      const chunks = [];
      let size = 0;
      const reader = response.body.getReader();
      for (;;) {
        const part = await reader.read();
        if (part.done)
          break;
        size += part.value.length;
        if (size > maxBytes) {
          controller.abort();
          throw new Error("response body larger than " + maxBytes + " bytes");
        }
        chunks.push(part.value);
      }
      const bytes = new Uint8Array(size);
      let offset = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, offset);
        offset += chunk.length;
      }
      return { status: response.status, bytes: bytes };
    })().then(
      (result) => done(1, result.status, result.bytes,
                       result.status === 200 ? "" : "HTTP status " + result.status),
      (error) => done(0, 0, null, timedOut ? "timed out" : String(error.message || error))
    ).finally(() => clearTimeout(timer));
  },

  // A platform call as JSON for the page (Module.kavostaPlatform in pre.js); the answer is
  // malloc'ed JSON, or 0 when the page takes no calls.
  kavostaPlatformCall: function (callJson) {
    if (!Module.kavostaPlatform)
      return 0;
    const answer = JSON.stringify(Module.kavostaPlatform(JSON.parse(UTF8ToString(callJson))));
    const size = lengthBytesUTF8(answer) + 1;
    const pointer = _malloc(size);
    stringToUTF8(answer, pointer, size);
    return pointer;
  },

  // The data folder changed for good: pre.js copies it into IndexedDB.
  kavostaDataChanged: function () {
    if (Module.kavostaDataChanged)
      Module.kavostaDataChanged();
  },

  // 1 while the battle's resources (kavosta-later.data) are still to come; pre.js then calls
  // kavostaResourcesArrived once they are in.
  kavostaResourcesPending: function () {
    return Module.kavostaLaterIn ? 0 : 1;
  },

  // The pixel ratio SDL keeps the canvas's backing store at (pre.js caps it at the
  // artwork's resolution).
  emscripten_get_device_pixel_ratio: function () {
    return Module.kavostaPixelRatio ? Module.kavostaPixelRatio() : (window.devicePixelRatio || 1);
  },

  // A new tab, with no way back to this page from there.
  kavostaOpenUrl: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  },
});
