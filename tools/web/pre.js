// The page's side of the game: its options, the data folder kept in IndexedDB, the output of a
// scripted run, the back key from the browser's history, audio unlocked by the first touch.
(function () {
  "use strict";
  const dataDir = "/data";
  const runDir = "/run";
  // Set by scripts/web-run before the page loads: runner arguments and the files they name.
  const run = typeof window !== "undefined" && window.kavostaRun ? window.kavostaRun : null;
  // What ?config= brought (see preRun).
  let pageConfig = {};

  function pageArguments() {
    if (run)
      return run.args.slice();
    // Play options in the address: ?language=ja&platform=android&seed=7&now=…
    const query = new URLSearchParams(location.search);
    const args = [];
    for (const name of ["language", "platform", "seed", "now"]) {
      if (query.has(name))
        args.push("--" + name, query.get(name));
    }
    return args;
  }

  Module.arguments = ["--resources", "/resources", "--data-dir", dataDir + "/"].concat(pageArguments());
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.error(text);
  const status = document.getElementById("status");

  // One copy of the data folder at a time; a change during a copy asks for one more after it.
  let syncing = false;
  let again = false;
  let storageLost = false;
  const idleWaiters = [];
  function syncData() {
    if (storageLost)
      return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    // After the current frame, so the change that asked for it has ended.
    setTimeout(() => FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        storageLost = true;
        console.error("kavosta: saves cannot be kept by this browser: " + error);
      }
      if (again) {
        again = false;
        syncData();
      } else {
        idleWaiters.splice(0).forEach((resolve) => resolve());
      }
    }), 0);
  }
  // Resolves once a copy made after this call has been written.
  function dataSynced() {
    return new Promise((resolve) => {
      idleWaiters.push(resolve);
      syncData();
      if (storageLost)
        idleWaiters.splice(0).forEach((waiter) => waiter());
    });
  }
  Module.kavostaDataChanged = syncData;

  // The battle's resources (music, spell sheets, monsters, backgrounds) come in a second
  // package: a window fetches it after the first frame, in the background, and the engine
  // waits for it where it must (ResourceDelivery); a scripted run loads it before main(), as
  // its virtual time cannot wait. A failed fetch is tried again, a little later each time.
  Module.kavostaLaterIn = false;
  function loadLaterPackage(retryAfterMs) {
    const read = (name, kind) => fetch(name).then((response) => {
      if (!response.ok)
        throw new Error(name + ": HTTP " + response.status);
      return response[kind]();
    });
    return Promise.all([read("kavosta-later.json", "json"), read("kavosta-later.data", "arrayBuffer")])
      .then((parts) => {
        const bytes = new Uint8Array(parts[1]);
        for (const file of parts[0].files) {
          FS.createPath("/", file.filename.slice(1, file.filename.lastIndexOf("/")), true, true);
          // Replaces what a try that failed half-way left.
          FS.writeFile(file.filename, bytes.subarray(file.start, file.end), { canOwn: true });
        }
        Module.kavostaLaterIn = true;
        Module.kavostaLaterInAt = performance.now();
      })
      .catch((error) => {
        console.error("kavosta: the battle's resources did not arrive (" + error.message +
                      "); trying again in " + retryAfterMs / 1000 + " s");
        return new Promise((resolve) => setTimeout(resolve, retryAfterMs))
          .then(() => loadLaterPackage(Math.min(retryAfterMs * 2, 30000)));
      });
  }

  // After the resource package's own step, which the packager put first.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dataDir);
    try {
      FS.mount(IDBFS, {}, dataDir);
    } catch (error) {
      storageLost = true;
    }
    FS.mkdir(runDir);
    if (run) {
      // The build's minifier mangles destructuring, so none is used here.
      const files = run.files || {};
      for (const path of Object.keys(files))
        FS.writeFile(path, files[path]);
    }
    FS.chdir(runDir);
    // ?config=NAME: a configuration file served beside the page (scripts/play --web serves
    // the development server's), laid over the shipped one. Only a plain file name, so an
    // address cannot point the game at a configuration from elsewhere.
    const configName = run ? null : new URLSearchParams(location.search).get("config");
    if (configName && !/^[A-Za-z0-9_-]+\.json$/.test(configName)) {
      console.error("kavosta: ?config= takes the name of a .json file beside the page; ignored");
    } else if (configName) {
      addRunDependency("kavosta-config");
      fetch(configName, { cache: "no-store", credentials: "omit" })
        .then((response) => {
          if (!response.ok)
            throw new Error("HTTP " + response.status);
          return response.json();
        })
        .then((config) => {
          pageConfig = config;
        })
        .catch((error) => console.error("kavosta: cannot read " + configName + " (" + error.message +
                                        "); the shipped configuration is used"))
        .finally(() => removeRunDependency("kavosta-config"));
    }
    if (run) {
      addRunDependency("kavosta-later");
      loadLaterPackage(1000).then(() => removeRunDependency("kavosta-later"));
    }
    if (storageLost) {
      console.error("kavosta: this browser keeps no saves here; the game starts fresh");
      return;
    }
    addRunDependency("kavosta-data");
    FS.syncfs(true, (error) => {
      if (error) {
        storageLost = true;
        console.error("kavosta: saves cannot be read in this browser (" + error + "); the game starts fresh");
      }
      removeRunDependency("kavosta-data");
    });
  });

  // The canvas's backing store has the device's pixels, but no more than the artwork has:
  // pictures and bitmap fonts are drawn at twice the game's 320 x 568 points, so a phone at
  // pixel ratio 3 (1170 x 2076 for 390 x 692 points on the page) would only spread the same
  // pixels over 3.3 times as many, at that much more drawing for a software renderer. The
  // browser scales the canvas up to the page as smoothly as the renderer would.
  // ?pixels=device keeps the device's ratio all the same (to compare).
  const kArtPixels = { width: 320 * 2, height: 568 * 2 };
  const devicePixels = !run && new URLSearchParams(location.search).get("pixels") === "device";
  Module.kavostaPixelRatio = () => {
    const device = window.devicePixelRatio || 1;
    const shown = Module.canvas ? Module.canvas.getBoundingClientRect() : null;
    if (devicePixels || !shown || !shown.width || !shown.height)
      return device;
    const art = Math.min(kArtPixels.width / shown.width, kArtPixels.height / shown.height);
    return Math.min(device, Math.max(1, art));
  };

  // After the first frame the battle's package is fetched. For bench/web-bench.js: when the
  // first frame was drawn and how many have been since.
  Module.kavostaFrames = 0;
  Module.postMainLoop = () => {
    if (Module.kavostaFrames++ !== 0)
      return;
    Module.kavostaFirstFrameAt = performance.now();
    if (!run)
      loadLaterPackage(1000).then(() => Module._kavostaResourcesArrived());
  };
  // A browser has no jewel store: the page's configuration asks for none, and a sandbox
  // that would be asked anyway fails every purchase, so nothing is ever credited. Scripted
  // runs keep the shipped configuration, as the native runner does.
  const kStoreless = { desktopStore: "none", sandboxStoreOutcome: "failure" };
  Module.onRuntimeInitialized = () => {
    if (status)
      status.remove();
    // This libc starts with a umask that takes away every permission; files written with an
    // explicit mode would then be unreadable, even to the game.
    Module._umask(0o022);
    if (run)
      return;
    const config = JSON.parse(FS.readFile("/resources/HD/config.json", { encoding: "utf8" }));
    Object.assign(config, pageConfig, kStoreless);
    FS.writeFile(runDir + "/config.json", JSON.stringify(config));
    Module.arguments.push("--config", runDir + "/config.json");
  };
  function finish(code) {
    dataSynced().then(() => {
      window.kavostaExit = { code: code };
    });
  }
  Module.onExit = finish;
  Module.onAbort = (reason) => {
    console.error("kavosta: stopped: " + reason);
    window.kavostaExit = { code: 134 };
  };
  Module.setStatus = (text) => {
    if (status && text)
      status.textContent = text;
  };

  // Files a scripted run wrote, as base64, for scripts/web-run.
  window.kavostaReadFile = (path) => {
    try {
      const bytes = FS.readFile(path);
      let text = "";
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    } catch (error) {
      return null;
    }
  };
  window.kavostaListData = () => {
    try {
      return FS.readdir(dataDir).filter((name) => name !== "." && name !== "..");
    } catch (error) {
      return [];
    }
  };

  if (run)
    return;

  // The calls a browser answers its own way; the rest go on to the engine's platform side
  // (which records every call in the bridge's log either way).
  const platformCalls = {
    // No jewel store in a browser.
    "Zelk/Utility/ZelkUtility getStoreKind": () => "none",
    // A page is left by the browser's own means; the game asks nothing before it goes.
    "Zelk/AdKit/ZelkAdKit showExitAd": () => null,
    // The picture the game saved: the Web Share API where there is one, else a download.
    "Zelk/SocialKit/ZelkSocialKit tweet": (text, url, kind, picturePath) => {
      let file = null;
      try {
        file = new File([FS.readFile(picturePath)], "kavosta.jpg", { type: "image/jpeg" });
      } catch (error) {
        file = null;
      }
      const message = url ? text + " " + url : text;
      if (navigator.share && (!file || (navigator.canShare && navigator.canShare({ files: [file] })))) {
        navigator.share(file ? { text: message, files: [file] } : { text: message })
          .catch((error) => console.error("kavosta: not shared: " + error.message));
      } else if (file) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(file);
        link.download = file.name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      }
      return null;
    },
  };
  Module.kavostaPlatform = (call) => {
    const handler = platformCalls[call.classPath + " " + call.method];
    if (!handler)
      return { handled: false };
    return { handled: true, result: handler.apply(null, call.arguments) };
  };

  // The browser's back (a phone's back gesture) is the game's back key; the page stays.
  history.pushState({ kavosta: true }, "");
  window.addEventListener("popstate", () => {
    for (const type of ["keydown", "keyup"]) {
      const event = new KeyboardEvent(type, { key: "Escape", code: "Escape", bubbles: true });
      Object.defineProperty(event, "keyCode", { get: () => 27 });
      Object.defineProperty(event, "which", { get: () => 27 });
      window.dispatchEvent(event);
    }
    history.pushState({ kavosta: true }, "");
  });

  // A touchstart is no gesture that may start audio; the end of a touch or a click is.
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended")
      context.resume();
  }
  for (const type of ["touchend", "pointerup", "keydown"])
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });

  // A tab that is closed or hidden keeps what was written.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden")
      syncData();
  });
})();
