// scripts/web-run: the runner inside the browser build, in headless Chromium. The runner's
// options go to the page; the script is handed over as a file of the page; its screenshots,
// dumps and logs come back to the paths the native runner would write; the exit code is the
// runner's. --data-dir DIR is the browser's profile, so two runs with one DIR are a reload.
"use strict";
const fs = require("fs");
const path = require("path");
const { serveFolder, launch } = require("./chromium.js");

const kPageScript = "/run/script.txt";
const kPageRoot = "/run";

function usageError(text) {
  process.stderr.write("web-run: " + text + "\n");
  process.exit(2);
}

function parseArguments(argv) {
  const options = { build: path.resolve(__dirname, "../../build-web"), args: [], files: {},
                    profile: "", exportData: "", scriptPath: "", scriptText: null };
  for (let i = 0; i < argv.length; ++i) {
    const argument = argv[i];
    const [name, inline] = argument.startsWith("--") && argument.includes("=")
      ? [argument.slice(0, argument.indexOf("=")), argument.slice(argument.indexOf("=") + 1)]
      : [argument, null];
    const value = () => {
      if (inline !== null)
        return inline;
      if (i + 1 >= argv.length)
        usageError(name + " needs a value");
      return argv[++i];
    };
    if (name === "--data-dir") {
      options.profile = path.resolve(value());
    } else if (name === "--export-data") {
      options.exportData = path.resolve(value());
    } else if (name === "--build") {
      options.build = path.resolve(value());
    } else if (name === "--script") {
      options.scriptPath = value();
      options.args.push("--script", kPageScript);
    } else if (name === "--resources") {
      usageError("--resources: the browser build carries its resources in its package");
    } else {
      options.args.push(argument);
    }
  }
  return options;
}

// The files the script writes, as the runner names them: relative to the current folder.
function outputPaths(scriptText) {
  const paths = [];
  for (const raw of scriptText.split("\n")) {
    const line = raw.trim();
    const match = line.match(/^(screenshot|dump|log)\s+(.+)$/);
    if (match)
      paths.push(match[2].trim());
  }
  return paths;
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  if (options.scriptPath) {
    try {
      options.scriptText = options.scriptPath === "-"
        ? fs.readFileSync(0, "utf8") : fs.readFileSync(options.scriptPath, "utf8");
    } catch (error) {
      process.stderr.write("kavosta: cannot read the script " + options.scriptPath + "\n");
      process.exit(2);
    }
    options.files[kPageScript] = options.scriptText;
  }
  if (!fs.existsSync(path.join(options.build, "kavosta.wasm")))
    usageError("no browser build in " + options.build + "; run scripts/build-web");

  // The saves belong to the page's origin, port included: a profile keeps its port.
  let port = 0;
  const portFile = options.profile ? path.join(options.profile, "kavosta-web-port") : "";
  if (portFile && fs.existsSync(portFile))
    port = Number(fs.readFileSync(portFile, "utf8"));
  let server;
  try {
    server = await serveFolder(options.build, port);
  } catch (error) {
    process.stderr.write("web-run: cannot serve on 127.0.0.1:" + port + " (" + error.message +
                         "), the port this profile's saves belong to\n");
    process.exit(3);
  }
  if (portFile) {
    fs.mkdirSync(options.profile, { recursive: true });
    fs.writeFileSync(portFile, String(server.address().port));
  }
  const url = "http://127.0.0.1:" + server.address().port + "/index.html";
  const { page, close } = await launch({ profileDir: options.profile });
  let code = 1;
  try {
    page.on("Runtime.consoleAPICalled", (event) => {
      const text = event.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || "")).join(" ");
      (event.type === "log" || event.type === "info" ? process.stdout : process.stderr).write(text + "\n");
    });
    page.on("Runtime.exceptionThrown", (event) => {
      const details = event.exceptionDetails;
      process.stderr.write("web-run: page error: " + (details.exception ? details.exception.description : details.text) + "\n");
    });
    const run = { args: options.args, files: options.files };
    await page.send("Page.addScriptToEvaluateOnNewDocument",
                    { source: "window.kavostaRun = " + JSON.stringify(run) + ";" });
    await page.send("Page.navigate", { url });
    const timeoutMs = Number(process.env.KAVOSTA_WEB_RUN_TIMEOUT || 900) * 1000;
    const exit = await page.waitFor("window.kavostaExit", timeoutMs, 100);
    code = exit.code;
    for (const name of options.scriptText ? outputPaths(options.scriptText) : []) {
      const pagePath = path.posix.isAbsolute(name) ? name : path.posix.join(kPageRoot, name);
      const data = await page.evaluate("window.kavostaReadFile(" + JSON.stringify(pagePath) + ")");
      if (data === null) {
        // A run that ended well wrote every file its script names.
        if (code === 0) {
          process.stderr.write("web-run: cannot read " + name + " from the page\n");
          code = 1;
        }
        continue;
      }
      fs.mkdirSync(path.dirname(path.resolve(name)), { recursive: true });
      fs.writeFileSync(path.resolve(name), Buffer.from(data, "base64"));
    }
    if (options.exportData) {
      fs.mkdirSync(options.exportData, { recursive: true });
      for (const name of await page.evaluate("window.kavostaListData()")) {
        const data = await page.evaluate("window.kavostaReadFile(" + JSON.stringify("/data/" + name) + ")");
        if (data !== null)
          fs.writeFileSync(path.join(options.exportData, name), Buffer.from(data, "base64"));
      }
    }
  } finally {
    await close();
    server.close();
  }
  process.exit(code);
}

main().catch((error) => {
  process.stderr.write("web-run: " + error.message + "\n");
  process.exit(3);
});
