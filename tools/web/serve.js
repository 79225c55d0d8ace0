// scripts/play --web: serves the browser build on 127.0.0.1 and prints the address to open.
// Usage: node serve.js BUILD_DIR [--port N]
"use strict";
const { serveFolder } = require("./chromium.js");

const [build, ...rest] = process.argv.slice(2);
let port = 0;
for (let i = 0; i < rest.length; ++i) {
  if (rest[i] === "--port" && i + 1 < rest.length) {
    port = Number(rest[++i]);
  } else if (rest[i].startsWith("--port=")) {
    port = Number(rest[i].slice("--port=".length));
  } else {
    process.stderr.write("play --web: unknown option " + rest[i] + " (only --port N)\n");
    process.exit(2);
  }
}
serveFolder(build, port).then(
  (server) => {
    const address = "http://127.0.0.1:" + server.address().port + "/";
    console.log("play: open " + address + " (add ?language=ja&platform=android to choose)");
    console.log("play: serving " + build + "; Ctrl-C stops");
  },
  (error) => {
    process.stderr.write("play --web: cannot serve on 127.0.0.1:" + port + ": " + error.message + "\n");
    process.exit(1);
  });
