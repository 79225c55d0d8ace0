// Headless Chromium driven over its debugging port, with Node's own http and net only: a
// static server for the page, the browser process, and a small WebSocket client for the
// DevTools protocol.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".png": "image/png",
};

// Serves the files of `root` on 127.0.0.1 at `port` (0: a free one), and the files of
// `extraFiles` ({ "/name": path }) from wherever they are; resolves to the server.
function serveFolder(root, port = 0, extraFiles = {}) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const extra = Object.prototype.hasOwnProperty.call(extraFiles, name) ? extraFiles[name] : null;
    const file = extra || path.resolve(base, "." + (name.endsWith("/") ? name + "index.html" : name));
    if (!extra && file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404).end();
        return;
      }
      // Revalidated on each visit; unchanged files are not sent again.
      const modified = stat.mtime.toUTCString();
      const headers = { "Cache-Control": "no-cache", "Last-Modified": modified };
      if (request.headers["if-modified-since"] === modified) {
        response.writeHead(304, headers).end();
        return;
      }
      headers["Content-Type"] = kTypes[path.extname(file)] || "application/octet-stream";
      headers["Content-Length"] = stat.size;
      response.writeHead(200, headers);
      fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

// A WebSocket client of the kind the DevTools protocol needs: text frames, masked, one
// connection to 127.0.0.1.
class Socket {
  static connect(url) {
    const address = new URL(url);
    const key = crypto.randomBytes(16).toString("base64");
    return new Promise((resolve, reject) => {
      const request = http.request({
        host: address.hostname, port: address.port, path: address.pathname,
        headers: { Connection: "Upgrade", Upgrade: "websocket", "Sec-WebSocket-Key": key,
                   "Sec-WebSocket-Version": "13" },
      });
      request.on("upgrade", (response, socket, head) => resolve(new Socket(socket, head)));
      request.on("response", (response) => reject(new Error("no WebSocket: HTTP " + response.statusCode)));
      request.on("error", reject);
      request.end();
    });
  }

  constructor(socket, head) {
    this.socket = socket;
    this.buffer = head && head.length ? Buffer.from(head) : Buffer.alloc(0);
    this.parts = [];
    this.onmessage = null;
    this.onclose = null;
    socket.setNoDelay(true);
    socket.on("data", (data) => {
      this.buffer = Buffer.concat([this.buffer, data]);
      this.readFrames();
    });
    socket.on("close", () => this.onclose && this.onclose());
    socket.on("error", () => {});
    this.readFrames();
  }

  readFrames() {
    for (;;) {
      if (this.buffer.length < 2)
        return;
      const first = this.buffer[0];
      let length = this.buffer[1] & 0x7f;
      let offset = 2;
      if (length === 126) {
        if (this.buffer.length < 4)
          return;
        length = this.buffer.readUInt16BE(2);
        offset = 4;
      } else if (length === 127) {
        if (this.buffer.length < 10)
          return;
        length = Number(this.buffer.readBigUInt64BE(2));
        offset = 10;
      }
      if (this.buffer.length < offset + length)
        return;
      const payload = this.buffer.subarray(offset, offset + length);
      this.buffer = this.buffer.subarray(offset + length);
      const opcode = first & 0x0f;
      if (opcode === 0x8) {
        this.socket.end();
        return;
      }
      if (opcode === 0x9) {
        this.sendFrame(0xa, payload);
        continue;
      }
      if (opcode === 0x1 || opcode === 0x0) {
        this.parts.push(Buffer.from(payload));
        if (first & 0x80) {
          const text = Buffer.concat(this.parts).toString("utf8");
          this.parts = [];
          if (this.onmessage)
            this.onmessage(text);
        }
      }
    }
  }

  sendFrame(opcode, payload) {
    const mask = crypto.randomBytes(4);
    let header;
    if (payload.length < 126) {
      header = Buffer.from([0x80 | opcode, 0x80 | payload.length]);
    } else if (payload.length < 65536) {
      header = Buffer.alloc(4);
      header[0] = 0x80 | opcode;
      header[1] = 0x80 | 126;
      header.writeUInt16BE(payload.length, 2);
    } else {
      header = Buffer.alloc(10);
      header[0] = 0x80 | opcode;
      header[1] = 0x80 | 127;
      header.writeBigUInt64BE(BigInt(payload.length), 2);
    }
    const masked = Buffer.alloc(payload.length);
    for (let i = 0; i < payload.length; ++i)
      masked[i] = payload[i] ^ mask[i & 3];
    this.socket.write(Buffer.concat([header, mask, masked]));
  }

  send(text) {
    this.sendFrame(0x1, Buffer.from(text, "utf8"));
  }

  close() {
    this.socket.destroy();
  }
}

// One page of the browser, spoken to through the DevTools protocol.
class Page {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Map();
    socket.onmessage = (text) => {
      const message = JSON.parse(text);
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error)
          reject(new Error(message.error.message));
        else
          resolve(message.result);
      } else if (message.method && this.listeners.has(message.method)) {
        for (const listener of this.listeners.get(message.method))
          listener(message.params);
      }
    };
    socket.onclose = () => {
      for (const { reject } of this.pending.values())
        reject(new Error("the browser closed the connection"));
      this.pending.clear();
    };
  }

  send(method, params = {}) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.socket.send(JSON.stringify({ id, method, params }));
    });
  }

  on(method, listener) {
    if (!this.listeners.has(method))
      this.listeners.set(method, []);
    this.listeners.get(method).push(listener);
  }

  // The value of an expression in the page; promises are awaited.
  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate",
                                   { expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails)
      throw new Error("in the page: " + (result.exceptionDetails.exception
                                        ? result.exceptionDetails.exception.description
                                        : result.exceptionDetails.text));
    return result.result.value;
  }

  // Polls `expression` until it is truthy; resolves to its value.
  async waitFor(expression, timeoutMs, intervalMs = 50) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value)
        return value;
      if (Date.now() > end)
        throw new Error("timed out waiting for " + expression);
      await new Promise((resolve) => setTimeout(resolve, intervalMs));
    }
  }
}

// Starts Debian's chromium headless with its profile in `profileDir` (a temporary one when
// empty) and resolves to { page, close }.
async function launch({ profileDir, width = 640, height = 1136, deviceScaleFactor = 1, mobile = false }) {
  const temporary = !profileDir;
  const profile = profileDir || fs.mkdtempSync(path.join(os.tmpdir(), "kavosta-chromium-"));
  fs.mkdirSync(profile, { recursive: true });
  const flags = [
    "--headless", "--disable-gpu", ...(process.env.KAVOSTA_CHROMIUM_FLAGS ? process.env.KAVOSTA_CHROMIUM_FLAGS.split(" ") : []), "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-default-browser-check", "--disable-extensions", "--mute-audio",
    "--autoplay-policy=user-gesture-required",
    "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
    "--user-data-dir=" + profile, "--window-size=" + width + "," + height, "about:blank",
  ];
  // Chromium's sandbox refuses to run as root; it is dropped only then.
  if (typeof process.geteuid === "function" && process.geteuid() === 0)
    flags.unshift("--no-sandbox");
  const browser = spawn(process.env.KAVOSTA_CHROMIUM || "chromium", flags,
                        { stdio: ["ignore", "ignore", "pipe"] });
  const endpoint = await new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("chromium did not start within 60 s")), 60000);
    browser.stderr.on("data", (data) => {
      text += data.toString();
      const match = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (match) {
        clearTimeout(timer);
        resolve(match[1]);
      }
    });
    browser.on("error", (error) => {
      clearTimeout(timer);
      reject(new Error("cannot start chromium: " + error.message));
    });
    browser.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error("chromium ended (" + code + ") before it listened: " + text.trim().split("\n").pop()));
    });
  });
  browser.stderr.resume();
  const port = new URL(endpoint).port;
  const targets = await new Promise((resolve, reject) => {
    http.get({ host: "127.0.0.1", port, path: "/json/list" }, (response) => {
      let body = "";
      response.on("data", (data) => (body += data));
      response.on("end", () => resolve(JSON.parse(body)));
    }).on("error", reject);
  });
  const target = targets.find((t) => t.type === "page");
  const page = new Page(await Socket.connect(target.webSocketDebuggerUrl));
  await page.send("Page.enable");
  await page.send("Runtime.enable");
  await page.send("Emulation.setDeviceMetricsOverride",
                  { width, height, deviceScaleFactor, mobile });
  if (mobile)
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
  const close = async () => {
    try {
      await Promise.race([page.send("Browser.close"), new Promise((r) => setTimeout(r, 3000))]);
    } catch (error) {
      // Already gone.
    }
    page.socket.close();
    if (browser.exitCode === null) {
      await new Promise((resolve) => {
        const timer = setTimeout(() => {
          browser.kill("SIGKILL");
          resolve();
        }, 5000);
        browser.once("exit", () => {
          clearTimeout(timer);
          resolve();
        });
      });
    }
    if (temporary)
      fs.rmSync(profile, { recursive: true, force: true });
  };
  return { page, close };
}

module.exports = { serveFolder, launch };
