// The page around the game: the 3:4 letterbox, the save folder on IndexedDB, the query string as
// the program's flags, downloads for shared and saved pictures, and window.vernolia for
// automation. Loaded before vernolia.js, which reads the Module set up here.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const SAVE_DIR = '/save';

  // The largest 3:4 portrait rectangle inside the page, in CSS pixels.
  function letterbox() {
    const w = 3 * Math.max(1, Math.floor(Math.min(innerWidth, innerHeight * 3 / 4) / 3));
    return { w: w, h: w * 4 / 3 };
  }

  function placeCanvas(size) {
    canvas.style.width = size.w + 'px';
    canvas.style.height = size.h + 'px';
  }

  // ?seed=7&offline&window=600x800 → --seed 7 --offline --window 600x800; ?automation stays the
  // page's own flag, as is ?record (the play is recorded; window.vernolia.report saves it).
  function programArguments() {
    const params = new URLSearchParams(location.search);
    const args = [];
    for (const [key, value] of params) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    if (!params.has('offline') && !navigator.onLine) args.push('--offline');
    if (!params.has('window')) {
      const size = letterbox();
      args.push('--window', size.w + 'x' + size.h);
    }
    return args;
  }

  let started, failed;
  const ready = new Promise(function (resolve, reject) { started = resolve; failed = reject; });

  // IndexedDB is written in the background; a flush that comes while a write is under way is
  // written once that one ends, so the last flush always reaches it.
  let syncing = false, again = false;
  let waiting = [];
  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    Module.FS.syncfs(false, function (err) {
      if (err) console.error('vernolia: cannot write the progress to IndexedDB', err);
      syncing = false;
      if (again) { again = false; sync(); return; }
      const done = waiting;
      waiting = [];
      done.forEach(function (f) { f(); });
    });
  }

  const downloads = [];
  function download(path, name, type) {
    name = name || path.split('/').pop();
    const blob = new Blob([Module.FS.readFile(path)], { type: type || 'image/png' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    downloads.push(name);
  }

  // Frame figures for the browser test: the work of each frame and the time between frames.
  const frames = { on: false, startMs: 0, lastMs: 0, workMs: [], gapMs: [] };
  let firstFrameMs = 0;

  window.Module = {
    preMainLoop: function () {
      frames.startMs = performance.now();
      if (frames.on && frames.lastMs) frames.gapMs.push(frames.startMs - frames.lastMs);
      frames.lastMs = frames.startMs;
    },
    postMainLoop: function () {
      const now = performance.now();
      if (!firstFrameMs) firstFrameMs = window.vernolia.firstFrameMs = now;
      if (frames.on) frames.workMs.push(now - frames.startMs);
    },
    canvas: canvas,
    arguments: programArguments(),
    // The engine decodes its own pictures and sounds: the browser need not decode every packed
    // one before the game starts.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    preRun: [function () {
      const fs = Module.FS;
      fs.mkdir(SAVE_DIR);
      fs.mount(fs.filesystems.IDBFS, {}, SAVE_DIR);
      Module.addRunDependency('save');
      fs.syncfs(true, function (err) {
        if (err) console.error('vernolia: cannot read the progress from IndexedDB', err);
        Module.removeRunDependency('save');
      });
    }],
    vernoliaSync: sync,
    vernoliaDownload: download,
    vernoliaStarted: function () {
      status.remove();
      placeCanvas(letterbox());
      canvas.focus();
      started();
    },
    vernoliaFailed: function (why) {
      status.textContent = 'Vernolia cannot start: ' + why;
      failed(new Error(why));
    },
    vernoliaEnded: function () {
      sync();
      document.body.textContent = '';
    },
  };

  addEventListener('resize', function () {
    const size = letterbox();
    placeCanvas(size);
    if (Module._vernolia_resize) Module._vernolia_resize(size.w, size.h);
  });
  document.addEventListener('visibilitychange', function () {
    if (Module._vernolia_visible) Module._vernolia_visible(document.hidden ? 0 : 1);
  });
  addEventListener('online', function () { if (Module._vernolia_online) Module._vernolia_online(1); });
  addEventListener('offline', function () { if (Module._vernolia_online) Module._vernolia_online(0); });

  window.vernolia = {
    // Resolves once the game runs (rejects when it cannot start).
    ready: ready,
    // Carries out lines of the automation language; the outputs of echo, dump, settings, log and
    // screenshot in order. A bad or failed line throws, naming the line.
    run: function (text) {
      const answer = JSON.parse(Module.ccall('vernolia_run', 'string', ['string'], [String(text)]));
      if (answer.error) throw new Error(answer.error);
      return answer.outputs;
    },
    // Saves the recording so far (with ?record) as a report folder, offers each of its files as a
    // download and returns {folder, files: {name: base64}}; throws when no recording runs.
    report: function () {
      const answer = JSON.parse(Module.ccall('vernolia_report', 'string', [], []));
      if (answer.error) throw new Error(answer.error);
      const stem = 'vernolia-report-' + answer.folder.split('/').pop() + '-';
      const files = {};
      for (const name of Module.FS.readdir(answer.folder)) {
        const path = answer.folder + '/' + name;
        if (name === '.' || name === '..' || !Module.FS.isFile(Module.FS.stat(path).mode)) continue;
        let text = '';
        for (const byte of Module.FS.readFile(path)) text += String.fromCharCode(byte);
        files[name] = btoa(text);
        download(path, stem + name, 'application/octet-stream');
      }
      sync();
      return { folder: answer.folder, files: files };
    },
    // Resolves once every flush so far is in IndexedDB.
    synced: function () {
      return new Promise(function (resolve) { if (syncing) waiting.push(resolve); else resolve(); });
    },
    // The names of the pictures offered as downloads so far.
    downloads: downloads,
    // When the first frame was drawn, page milliseconds (0 until then).
    firstFrameMs: 0,
    // Starts recording frame figures; stopping returns them ({workMs: [...], gapMs: [...]}).
    recordFrames: function (on) {
      frames.on = on;
      if (on) { frames.workMs = []; frames.gapMs = []; frames.lastMs = 0; }
      return { workMs: frames.workMs, gapMs: frames.gapMs };
    },
  };
})();
