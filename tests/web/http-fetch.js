// The engine's HttpClient in the browser, against a real server on 127.0.0.1 on another
// origin (so with CORS and preflights, as the game server would be): a plain GET, a POST
// with a custom header and a body, a redirect refused, a body over the size cap cut off, a
// time-out, and responses delivered in the order the requests were sent.
// Usage: node tests/web/http-fetch.js BUILD_DIR
"use strict";
const http = require("http");
const { serveFolder, launch } = require("../../tools/web/chromium.js");

function apiServer() {
  const server = http.createServer((request, response) => {
    const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "X-Api-Key, Content-Type",
                   "Access-Control-Allow-Methods": "GET, POST" };
    if (request.method === "OPTIONS") {
      response.writeHead(204, cors).end();
      return;
    }
    const url = new URL(request.url, "http://127.0.0.1");
    let body = "";
    request.on("data", (data) => (body += data));
    request.on("end", () => {
      if (url.pathname === "/ok") {
        response.writeHead(200, cors).end("hello");
      } else if (url.pathname === "/slow") {
        setTimeout(() => response.writeHead(200, cors).end("late"), 400);
      } else if (url.pathname === "/echo") {
        response.writeHead(200, cors).end(body + "|" + (request.headers["x-api-key"] || ""));
      } else if (url.pathname === "/missing") {
        response.writeHead(404, cors).end("no");
      } else if (url.pathname === "/redirect") {
        response.writeHead(302, Object.assign({ Location: "/ok" }, cors)).end();
      } else if (url.pathname === "/big") {
        response.writeHead(200, cors);
        const chunk = Buffer.alloc(1024 * 1024, 97);
        let sent = 0;
        const more = () => {
          while (sent < 10 && response.write(chunk))
            ++sent;
          if (sent < 10)
            response.once("drain", () => { ++sent; more(); });
          else
            response.end();
        };
        response.on("error", () => {});
        more();
      } else if (url.pathname === "/hang") {
        // Never answers; the client's time-out ends it.
      } else {
        response.writeHead(500, cors).end();
      }
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function main() {
  const build = process.argv[2];
  const pages = await serveFolder(build);
  const api = await apiServer();
  const base = "http://127.0.0.1:" + api.address().port;
  const { page, close } = await launch({});
  const failures = [];
  try {
    await page.send("Page.navigate", { url: "http://127.0.0.1:" + pages.address().port + "/index.html" });
    await page.waitFor("typeof Module !== 'undefined' && Module.calledRun && Module.kavostaFrames > 0", 30000);
    const send = (method, path, headers, body, timeoutMs) => page.evaluate(
      "Module.ccall('kavostaSendRequest', null, ['string', 'string', 'string', 'string', 'number'], " +
      JSON.stringify([method, base + path, headers, body, timeoutMs]) + ")");
    await send("GET", "/slow", "", "", 5000);
    await send("GET", "/ok", "", "", 5000);
    await send("POST", "/echo", "X-Api-Key: secret-key\nContent-Type: application/json", "{\"a\":1}", 5000);
    await send("GET", "/missing", "", "", 5000);
    await send("GET", "/redirect", "", "", 5000);
    await send("GET", "/big", "", "", 5000);
    await send("GET", "/hang", "", "", 700);
    const text = await page.waitFor(
      "(() => { const t = Module.ccall('kavostaResponses', 'string', [], []); return t.split('\\n').length > 7 ? t : ''; })()",
      30000);
    const lines = text.trim().split("\n").map((line) => line.slice(base.length));
    const expected = [
      /^\/slow 200 ok sent 4 \[late\] $/,
      /^\/ok 200 ok sent 5 \[hello\] $/,
      /^\/echo 200 ok sent 18 \[\{"a":1\}\|secret-key\] $/,
      /^\/missing 404 failed sent 2 \[no\] HTTP status 404$/,
      /^\/redirect 0 failed sent 0 \[\] redirect refused$/,
      /^\/big 0 failed sent 0 \[\] response body larger than 8388608 bytes$/,
      /^\/hang 0 failed sent 0 \[\] timed out$/,
    ];
    expected.forEach((pattern, i) => {
      const ok = pattern.test(lines[i] || "");
      console.log((ok ? "ok: " : "FAILED: ") + (lines[i] || "(none)") + (ok ? "" : "  (expected " + pattern + ")"));
      if (!ok)
        failures.push(lines[i]);
    });
  } catch (error) {
    console.log("FAILED: " + error.message);
    failures.push(error.message);
  } finally {
    await close();
    pages.close();
    api.close();
  }
  process.exit(failures.length ? 1 : 0);
}

main();
