// scripts/play --web: serves the browser build on 127.0.0.1 and prints the address to open.
// Usage: node serve.js BUILD_DIR [--port N] [--config FILE]
// --config serves FILE beside the page as play-config.json and opens the page with
// ?config=play-config.json, so the page plays with it (the development server's address and
// key, written by scripts/play).
"use strict";
const { serveFolder } = require("./chromium.js");

const kConfigName = "play-config.json";
const [build, ...rest] = process.argv.slice(2);
let port = 0;
let config = "";
for (let i = 0; i < rest.length; ++i) {
  const [name, inline] = rest[i].includes("=") ? [rest[i].slice(0, rest[i].indexOf("=")), rest[i].slice(rest[i].indexOf("=") + 1)]
    : [rest[i], null];
  const value = () => (inline !== null ? inline : i + 1 < rest.length ? rest[++i] : "");
  if (name === "--port") {
    port = Number(value());
  } else if (name === "--config") {
    config = value();
  } else {
    process.stderr.write("play --web: unknown option " + rest[i] + " (only --port N and --config FILE)\n");
    process.exit(2);
  }
}
const extraFiles = config ? { ["/" + kConfigName]: config } : {};
serveFolder(build, port, extraFiles).then(
  (server) => {
    const address = "http://127.0.0.1:" + server.address().port + "/" + (config ? "?config=" + kConfigName : "");
    console.log("play: open " + address + " (add " + (config ? "&" : "?") +
                "language=ja&platform=android to choose)");
    console.log("play: serving " + build + "; Ctrl-C stops");
  },
  (error) => {
    process.stderr.write("play --web: cannot serve on 127.0.0.1:" + port + ": " + error.message + "\n");
    process.exit(1);
  });
