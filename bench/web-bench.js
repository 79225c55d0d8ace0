// The browser build's speed and size, in headless Chromium over loopback:
//  - the first frame after navigation starts, on a first visit (empty profile) and the next
//    (the same profile, files revalidated by the server);
//  - the download: each file's size and gzip size, what comes before the first frame (the
//    menu's) and what after (the battle's package), and when the battle's package was in;
//  - frames per second in a battle (stage 1-1, a spell on the whole wave), window mode, and
//    the time of each frame spent in the page (the rest is the browser's drawing).
// Usage: node bench/web-bench.js [BUILD_DIR]   (default build-web; scripts/build-web first)
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { serveFolder, launch } = require("../tools/web/chromium.js");

const kDesign = { width: 320, height: 568 };
const ready = "typeof Module !== 'undefined' && Module.calledRun";

async function firstFrame(page, url) {
  await page.send("Page.navigate", { url });
  await page.waitFor("typeof Module !== 'undefined' && Module.kavostaFirstFrameAt", 30000, 20);
  return page.evaluate("Module.kavostaFirstFrameAt");
}

async function touchText(page, text) {
  const where = await page.waitFor(ready + " && Module.ccall('kavostaFindText', 'string', ['string'], [" +
                                   JSON.stringify(text) + "])", 20000);
  const [x, y] = where.split(" ").map(Number);
  await touchAt(page, x, y);
}

async function touchAt(page, x, y) {
  const rect = await page.evaluate("(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()");
  const point = { x: rect[0] + (x / kDesign.width) * rect[2], y: rect[1] + (1 - y / kDesign.height) * rect[3] };
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function main() {
  const build = path.resolve(process.argv[2] || path.join(__dirname, "../build-web"));
  console.log("download (bytes, gzip -9):");
  const sizes = {};
  const line = (name, size) =>
    console.log("  " + name.padEnd(20) + String(size.bytes).padStart(10) + String(size.gzip).padStart(10));
  const sum = (names) => names.reduce((all, name) => ({ bytes: all.bytes + sizes[name].bytes,
                                                         gzip: all.gzip + sizes[name].gzip }),
                                      { bytes: 0, gzip: 0 });
  const menuFiles = ["index.html", "kavosta.js", "kavosta.wasm", "kavosta.data"];
  const laterFiles = ["kavosta-later.json", "kavosta-later.data"];
  for (const name of menuFiles.concat(laterFiles)) {
    const bytes = fs.readFileSync(path.join(build, name));
    sizes[name] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
    line(name, sizes[name]);
  }
  line("before the menu", sum(menuFiles));
  line("after the first frame", sum(laterFiles));

  const server = await serveFolder(build);
  // KAVOSTA_BENCH_PIXELS=device draws at the device's full pixel ratio, past the artwork's.
  const url = "http://127.0.0.1:" + server.address().port + "/index.html?platform=android&language=en&seed=7" +
              (process.env.KAVOSTA_BENCH_PIXELS === "device" ? "&pixels=device" : "");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kavosta-bench-"));
  // KAVOSTA_BENCH_DPR=1 measures the same viewport at one pixel per point.
  const dpr = Number(process.env.KAVOSTA_BENCH_DPR || 3);
  console.log("viewport 390 x 844 at pixel ratio " + dpr);
  const { page, close } = await launch({ profileDir: profile, width: 390, height: 844, deviceScaleFactor: dpr, mobile: true });
  try {
    const first = await firstFrame(page, url);
    // The first visit's transfers as the browser counts them (the bodies' bytes as sent; the
    // server sends them uncompressed), and when the battle's package was in.
    const firstVisit = await page.evaluate(`(() => {
      const done = performance.getEntriesByType("resource").filter((r) => r.responseEnd <= Module.kavostaFirstFrameAt);
      return [done.length, done.reduce((all, r) => all + r.encodedBodySize, 0)];
    })()`);
    const laterIn = await page.waitFor("Module.kavostaLaterInAt", 30000, 20);
    const next = [];
    for (let i = 0; i < 3; ++i)
      next.push(await firstFrame(page, url));
    console.log("first frame after navigation: first visit " + Math.round(first) + " ms, next visits " +
                next.map((t) => Math.round(t) + " ms").join(", "));
    console.log("first visit: " + firstVisit[0] + " files, " + firstVisit[1] + " bytes before the first frame; " +
                "the battle's package in at " + Math.round(laterIn) + " ms");

    await page.waitFor(ready + " && Module.ccall('kavostaSceneContent', 'string', [], []).includes('MenuScene')", 30000);
    await touchText(page, "OK");
    await touchText(page, "Stage1. Greenwood Meadow");
    await touchText(page, "Stage 1 - 1");
    await page.waitFor("Module.ccall('kavostaSceneContent', 'string', [], []).includes('MainScene')", 20000);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await touchText(page, "OK");
    // The runner's "spin 222 222 222" by touch: the reels start on a tap, the kinds are put in
    // them, each is stopped by a touch; three lines of one element cast a spell on the whole
    // wave, whose effects then play while the frames are counted. The time the page spends
    // in each frame (the game and its GL calls) tells the game's share from the rasteriser's.
    await touchAt(page, 160, 120);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const setKinds = "Module.ccall('kavostaSetReelKinds', 'string', ['string'], ['222222222'])";
    const reels = (await page.evaluate(setKinds)).split(" ").map(Number);
    if (reels.length !== 6)
      throw new Error("no reels to stop");
    // Put in before every frame, so a reel stops on them in whichever frame its touch comes.
    await page.evaluate("Module.preMainLoop = () => { " + setKinds + "; }");
    for (let i = 0; i < 3; ++i) {
      await touchAt(page, reels[i * 2], reels[i * 2 + 1]);
      await new Promise((resolve) => setTimeout(resolve, 300));
    }
    await page.evaluate("Module.preMainLoop = null");
    await page.evaluate(`(() => {
      const post = Module.postMainLoop;
      Module.kavostaBusy = 0;
      Module.preMainLoop = () => { Module.kavostaFrameStart = performance.now(); };
      Module.postMainLoop = () => { Module.kavostaBusy += performance.now() - Module.kavostaFrameStart; post(); };
    })()`);
    const seconds = 5;
    const before = await page.evaluate("[Module.kavostaFrames, performance.now(), Module.kavostaBusy]");
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const after = await page.evaluate("[Module.kavostaFrames, performance.now(), Module.kavostaBusy]");
    const frames = after[0] - before[0];
    const fps = frames / ((after[1] - before[1]) / 1000);
    const canvas = await page.evaluate("[Module.canvas.width, Module.canvas.height]");
    console.log("battle (stage 1-1, a spell on the whole wave), canvas " + canvas[0] + " x " + canvas[1] + ": " +
                fps.toFixed(1) + " frames per second, " + ((after[2] - before[2]) / Math.max(frames, 1)).toFixed(1) +
                " ms of each in the page's frame; load average " + os.loadavg().map((l) => l.toFixed(1)).join(" "));
  } finally {
    await close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error("web-bench: " + error.message);
  process.exit(1);
});
