// The browser build played by touch on a phone's viewport (390 x 844 at pixel ratio 3): the
// welcome's OK, the first area, stage 1-1 waiting for the battle's resources (held back until
// then), the battle on top, and IndexedDB holding what the battle's start committed. Each
// touch goes through the browser's touch events to the canvas, as a finger's would.
// Usage: node tests/web/touch-smoke.js BUILD_DIR OUT_DIR [PAGE_ADDRESS]
// With PAGE_ADDRESS (the one scripts/play --web prints) it plays that page instead of serving
// BUILD_DIR itself.
"use strict";
const fs = require("fs");
const path = require("path");
const { serveFolder, launch } = require("../../tools/web/chromium.js");

const kDesign = { width: 320, height: 568 };

async function main() {
  const [build, out, address] = process.argv.slice(2);
  fs.mkdirSync(out, { recursive: true });
  const server = address ? null : await serveFolder(build);
  const options = "platform=android&language=en&seed=7";
  const url = address ? address + (address.includes("?") ? "&" : "?") + options
    : "http://127.0.0.1:" + server.address().port + "/index.html?" + options;
  const { page, close } = await launch({ width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  const failures = [];
  const check = (ok, text) => {
    console.log((ok ? "ok: " : "FAILED: ") + text);
    if (!ok)
      failures.push(text);
  };
  const screenshot = async (name) => {
    const shot = await page.send("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(path.join(out, name), Buffer.from(shot.data, "base64"));
  };
  // Until the page has replaced about:blank there is no Module.
  const ready = "typeof Module !== 'undefined' && Module.calledRun";
  const sceneContent = () => page.evaluate(ready + " ? Module.ccall('kavostaSceneContent', 'string', [], []) : ''");
  // Touches the menu item that shows `text` once it is there, at its place on the canvas.
  const touchText = async (text) => {
    const where = await page.waitFor(ready + " && Module.ccall('kavostaFindText', 'string', ['string'], [" +
                                     JSON.stringify(text) + "])", 20000);
    const [x, y] = where.split(" ").map(Number);
    const rect = await page.evaluate("(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()");
    const point = { x: rect[0] + (x / kDesign.width) * rect[2], y: rect[1] + (1 - y / kDesign.height) * rect[3] };
    await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    console.log("touched \"" + text + "\" at " + Math.round(point.x) + "," + Math.round(point.y));
  };
  // The battle's package is held back until the battle's start waits for it, as on a slow line.
  const held = [];
  let holding = true;
  page.on("Fetch.requestPaused", (event) => {
    if (holding)
      held.push(event.requestId);
    else
      page.send("Fetch.continueRequest", { requestId: event.requestId });
  });
  const release = async () => {
    holding = false;
    for (const requestId of held.splice(0))
      await page.send("Fetch.continueRequest", { requestId });
  };
  const missing = [];
  try {
    page.on("Runtime.consoleAPICalled", (event) => {
      const text = event.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(" ");
      if (/not found/.test(text))
        missing.push(text);
      console.log("page: " + text);
    });
    await page.send("Fetch.enable", { patterns: [{ urlPattern: "*kavosta-later.data*" }] });
    await page.send("Page.navigate", { url });
    await page.waitFor(ready + " && Module.ccall('kavostaSceneContent', 'string', [], []).includes('MenuScene')", 30000);
    const canvas = await page.evaluate("(() => { const c = Module.canvas, r = c.getBoundingClientRect(); return { w: c.width, h: c.height, cw: r.width, ch: r.height, x: r.left, y: r.top }; })()");
    console.log("canvas " + canvas.w + "x" + canvas.h + " pixels, " + canvas.cw + "x" + canvas.ch + " on the page at " + canvas.x + "," + canvas.y);
    // The device's pixels, but no more than the artwork's (twice the game's points).
    const ratio = Math.min(3, (kDesign.width * 2) / canvas.cw, (kDesign.height * 2) / canvas.ch);
    check(Math.abs(canvas.w - canvas.cw * ratio) <= 3 && Math.abs(canvas.h - canvas.ch * ratio) <= 3,
          "the canvas has the device's pixels up to the artwork's (" + canvas.w + " x " + canvas.h + ")");
    check(Math.abs(canvas.cw / canvas.ch - kDesign.width / kDesign.height) < 0.01 && canvas.cw <= 390 && canvas.ch <= 844,
          "the canvas keeps the game's aspect inside the viewport");
    await screenshot("touch-1-welcome.png");
    await touchText("OK");
    const audio = await page.evaluate("(() => { const c = Module.SDL2 && Module.SDL2.audioContext; return c ? c.state : 'none'; })()");
    check(audio === "running" || audio === "none", "audio runs after the first touch (" + audio + ")");
    await touchText("Stage1. Greenwood Meadow");
    await touchText("Stage 1 - 1");
    await page.waitFor("Module.ccall('kavostaAwaitingResources', 'number', [], [])", 5000);
    // Past the waiting ring's delay, so the shot shows it.
    await new Promise((resolve) => setTimeout(resolve, 800));
    await screenshot("touch-2-waiting.png");
    check(held.length > 0 && (await sceneContent()).split(" ").includes("MenuScene"),
          "the battle waits on the menu while its resources are held back");
    check(missing.length === 0, "the menu asked for nothing that comes later (" + missing.join("; ") + ")");
    await release();
    await page.waitFor("Module.ccall('kavostaSceneContent', 'string', [], []).includes('MainScene')", 20000);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await screenshot("touch-3-battle.png");
    check((await sceneContent()).split(" ").includes("MainScene"), "the battle is on top");
    check(missing.length === 0, "nothing was missing in the battle (" + missing.join("; ") + ")");
    // What a reload now would find: IndexedDB's copy of the database, the page's own.
    const copy = await page.evaluate(`new Promise((resolve) => {
      const open = indexedDB.open("/data");
      open.onerror = () => resolve("no IndexedDB");
      open.onsuccess = () => {
        const get = open.result.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").get("/data/new.db");
        get.onsuccess = () => {
          const stored = get.result && get.result.contents;
          const local = FS.readFile("/data/new.db");
          resolve(!stored ? "no copy" : stored.length === local.length && stored.every((b, i) => b === local[i])
            ? "same" : "different");
        };
      };
    })`);
    check(copy === "same", "in the battle, the saved copy of the database is the page's own (" + copy + ")");
  } catch (error) {
    failures.push(error.message);
    console.log("FAILED: " + error.message);
    await screenshot("touch-failed.png").catch(() => {});
  } finally {
    await close();
    if (server)
      server.close();
  }
  process.exit(failures.length ? 1 : 0);
}

main();
