// The page around the game: one game per browser (a lock the running tab holds), the letterboxed
// canvas, the save folder on IndexedDB with its retries, the query string as the program's flags,
// downloads for shared and saved pictures, and window.vernolia for automation. Loaded before
// vernolia.js, which reads the Module set up here.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const SAVE_DIR = '/save';
  // Held by the tab whose game runs; a second tab waits for it.
  const LOCK_NAME = 'vernolia-game';
  // The longest text window.vernolia.run takes (characters); longer is refused, never run.
  const MAX_RUN_CHARS = 1 << 20;
  // How long a failed save waits before it tries again, growing up to the last figure (ms).
  const RETRY_MS = [500, 1000, 2000, 4000, 8000];
  // The most sound window.vernolia.audio makes at once (seconds).
  const MAX_AUDIO_SEC = 120;

  // Flags of the program that take a value, and those a page cannot use.
  const VALUE_FLAGS = ['seed', 'window'];
  const PAGE_REFUSES = { 'save-dir': 'a page keeps its progress in the browser\'s storage; ?save-dir is not for a page' };

  // The shape the game sees, chosen once at launch: the whole page (a tall page gets the phone
  // layout, a wide one the landscape design), or the shape ?window= asks for. Later the view keeps
  // that shape, letterboxed into the page as it is resized or turned.
  const launch = pageLaunch();

  // ?seed=7&offline → --seed 7 --offline; ?automation stays the page's own flag, as is ?record
  // (the play is recorded; window.vernolia.report saves it).
  function pageLaunch() {
    const params = new URLSearchParams(location.search);
    const args = [];
    let shape = { w: Math.max(1, Math.floor(innerWidth)), h: Math.max(1, Math.floor(innerHeight)) };
    for (const [key, value] of params) {
      if (PAGE_REFUSES[key]) return { error: PAGE_REFUSES[key] };
      if (VALUE_FLAGS.includes(key) && value === '') return { error: '?' + key + '= needs a value' };
      if (key === 'window') {
        const m = value.match(/^(\d{1,4})x(\d{1,4})$/);
        if (!m || +m[1] < 1 || +m[2] < 1) return { error: '?window=' + value + ' is not a size WxH' };
        shape = { w: +m[1], h: +m[2] };
        continue;  // the page passes the fitted size below
      }
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    if (!params.has('offline') && !navigator.onLine) args.push('--offline');
    const size = fitted(shape);
    args.push('--window', size.w + 'x' + size.h);
    return { args: args, shape: shape };
  }

  // The largest rectangle of the launch shape inside the page, in CSS pixels.
  function fitted(shape) {
    const scale = Math.min(innerWidth / shape.w, innerHeight / shape.h);
    return { w: Math.max(1, Math.floor(shape.w * scale)), h: Math.max(1, Math.floor(shape.h * scale)) };
  }

  function letterbox() { return fitted(launch.shape); }

  function placeCanvas(size) {
    canvas.style.width = size.w + 'px';
    canvas.style.height = size.h + 'px';
    placeFullScreenButton(size);
  }

  // The full-screen button sits in the page's margin beside the game, never over it.
  const fullScreen = document.getElementById('full-screen');
  const BUTTON_ROOM_PX = 52;
  function placeFullScreenButton(size) {
    const room = Math.max(innerWidth - size.w, innerHeight - size.h) / 2;
    const can = document.fullscreenEnabled && !document.fullscreenElement && room >= BUTTON_ROOM_PX;
    fullScreen.style.display = can ? 'block' : 'none';
  }
  fullScreen.addEventListener('click', function () {
    document.documentElement.requestFullscreen().catch(function (e) {
      console.info('vernolia: full screen refused', e);
    });
    canvas.focus();
  });
  document.addEventListener('fullscreenchange', function () { placeCanvas(letterbox()); });

  function say(text) {
    status.textContent = text;
  }

  let started, failed;
  const ready = new Promise(function (resolve, reject) { started = resolve; failed = reject; });

  // ---- one game per browser

  // Calls play() once this tab holds the lock. A second tab says where the game is and offers to
  // take over only once the other tab has let go.
  function holdTheGame(play) {
    if (!navigator.locks) {
      console.info('vernolia: this browser has no cross-tab lock; a second tab would share the save');
      play();
      return;
    }
    const forever = new Promise(function () {});
    navigator.locks.request(LOCK_NAME, { ifAvailable: true }, function (lock) {
      if (lock) {
        play();
        return forever;
      }
      say('Vernolia is already open in another tab. Close it there to play here.');
      window.vernolia.elsewhere = true;
      navigator.locks.request(LOCK_NAME, function () {
        offerTakeOver(play);
        return forever;
      });
      return undefined;
    });
  }

  function offerTakeOver(play) {
    say('The other tab has closed the game. ');
    const button = document.createElement('button');
    button.id = 'take-over';
    button.textContent = 'Play here';
    button.addEventListener('click', function () {
      button.remove();
      say('Loading Vernolia…');
      window.vernolia.elsewhere = false;
      play();
    });
    status.appendChild(button);
  }

  // ---- the save folder on IndexedDB

  // A flush that comes while a write is under way is written once that one ends, so the last
  // flush always reaches IndexedDB. A failed write reopens the database and tries again, later
  // and later, until one works; the game tells the player meanwhile.
  // `written` holds the files' times as the last write left them in IndexedDB, so a save compares
  // against it and writes what changed. Reading them back from the database instead walks an index
  // whose every overwrite leaves a trace: that read grew from 0.5 ms to 19 ms over 3,000 saves.
  // The first write of a session, and the first after a failure, compares with the database.
  const save = { syncing: false, again: false, waiting: [], failures: 0, timer: 0, lastMs: 0, written: null };

  function idbfs() { return Module.FS.filesystems.IDBFS; }

  // Writes the save folder's changes into IndexedDB; done(err) when it has them or has failed.
  function writeChanges(done) {
    const fsys = idbfs();
    const mount = Module.FS.lookupPath(SAVE_DIR).node.mount;
    const lookedMs = Date.now();
    fsys.getLocalSet(mount, function (err, local) {
      if (err) return done(err);
      const written = function (err) {
        // A file changed again within the millisecond it was looked at keeps its time: it is
        // written once more next time.
        save.written = null;
        if (!err) {
          save.written = {};
          Object.keys(local.entries).forEach(function (path) {
            const at = local.entries[path].timestamp;
            save.written[path] = { timestamp: at.getTime() < lookedMs ? at : new Date(0) };
          });
        }
        done(err);
      };
      const reconcile = function (err, remote) {
        if (err) return written(err);
        try {
          fsys.reconcile(local, remote, written);
        } catch (e) {
          written(e);  // a connection the browser has closed
        }
      };
      if (!save.written) {
        fsys.getRemoteSet(mount, reconcile);
      } else {
        fsys.getDB(SAVE_DIR, function (err, db) {
          reconcile(err, err ? null : { type: 'remote', db: db, entries: save.written });
        });
      }
    });
  }

  function sync() {
    if (save.syncing) { save.again = true; return; }
    if (save.timer) { clearTimeout(save.timer); save.timer = 0; }
    save.syncing = true;
    const began = performance.now();
    writeChanges(function (err) {
      save.syncing = false;
      if (err) {
        saveFailed(err);
      } else {
        save.lastMs = performance.now() - began;
        if (save.failures && Module._vernolia_save_trouble) Module._vernolia_save_trouble(0);
        save.failures = 0;
      }
      if (save.again) { save.again = false; sync(); return; }
      if (err) return;
      const done = save.waiting;
      save.waiting = [];
      done.forEach(function (f) { f(); });
    });
  }

  function saveFailed(err) {
    console.error('vernolia: cannot write the progress to IndexedDB; trying again', err);
    // A connection the browser closed (site data cleared) is never reused: the next try opens
    // the database afresh, and the whole save folder is written into it.
    delete idbfs().dbs[SAVE_DIR];
    if (!save.failures && Module._vernolia_save_trouble) Module._vernolia_save_trouble(1);
    const wait = RETRY_MS[Math.min(save.failures, RETRY_MS.length - 1)];
    save.failures += 1;
    save.timer = setTimeout(function () { save.timer = 0; sync(); }, wait);
  }

  // The page may be closed at any moment once hidden: what the game flushed is written then too.
  function saveNow() {
    if (Module.FS && Module.calledRun) sync();
  }
  addEventListener('pagehide', saveNow);

  // The game's files kept for the next visit, which then starts at once and offline. Registered
  // once the rest has come, so that the worker's own copy does not slow the first download.
  function keepForNextVisit() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.info('vernolia: the game is not kept for offline play', e);
    });
  }

  // ---- the download: the program and the title's files before the game starts, the rest after

  // The title's pack and the program are counted together on the page; the rest's progress goes
  // to the game, whose loading screen shows it when the player leaves the title before it came.
  const loading = { index: fetchJson('vernolia-packs.json'), got: { wasm: 0, title: 0, rest: 0 } };
  const rest = { arrived: false, fraction: 0, failures: 0, startMs: 0, arrivedMs: 0, retry: 0 };
  let restArrived;
  const restPromise = new Promise(function (resolve) { restArrived = resolve; });

  function fetchJson(name) {
    return fetch(name).then(function (r) {
      if (!r.ok) throw new Error(name + ': HTTP ' + r.status);
      return r.json();
    });
  }

  // The body of a response as it arrives, each chunk's size told to `counted`.
  function countedBody(response, counted) {
    if (!response.ok) throw new Error(response.url + ': HTTP ' + response.status);
    const reader = response.body.getReader();
    return new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (part) {
          if (part.done) { controller.close(); return; }
          counted(part.value.byteLength);
          controller.enqueue(part.value);
        });
      },
      cancel: function (why) { return reader.cancel(why); },
    });
  }

  // A pack's bytes, counted into `got[name]` as they arrive.
  function fetchPack(pack, counted) {
    return fetch(pack.file).then(function (r) {
      return new Response(countedBody(r, counted)).arrayBuffer();
    }).then(function (buffer) {
      if (buffer.byteLength !== pack.index.remote_package_size) {
        throw new Error(pack.file + ': ' + buffer.byteLength + ' bytes, not ' + pack.index.remote_package_size);
      }
      return new Uint8Array(buffer);
    });
  }

  // The pack's files into the program's file system, each a view on the pack's bytes.
  function unpack(pack, bytes) {
    const fs = Module.FS;
    for (const f of pack.index.files) {
      const slash = f.filename.lastIndexOf('/');
      fs.createPath('/', f.filename.slice(1, slash), true, true);
      fs.writeFile(f.filename, bytes.subarray(f.start, f.end), { canOwn: true });
    }
  }

  function showLoadProgress() {
    if (!loading.total || !status.isConnected || window.vernolia.elsewhere || launch.failed) return;
    const got = loading.got.wasm + loading.got.title;
    say('Loading Vernolia… ' + Math.min(100, Math.floor(100 * got / loading.total)) + ' %');
  }
  loading.index.then(function (index) {
    loading.total = index.wasm.bytes + index.title.index.remote_package_size;
    showLoadProgress();
  }).catch(function () { /* told when the title's pack fails below */ });

  // Started at once, beside the program's own download.
  const titlePack = loading.index.then(function (index) {
    return fetchPack(index.title, function (n) { loading.got.title += n; showLoadProgress(); });
  });

  // The rest, fetched while the title shows; a failed try tells the game and tries again later.
  function fetchRest() {
    loading.index.then(function (index) {
      return fetchPack(index.rest, function (n) {
        loading.got.rest += n;
        rest.fraction = loading.got.rest / index.rest.index.remote_package_size;
        Module._vernolia_resources(1, rest.fraction);
      }).then(function (bytes) { return [index, bytes]; });
    }).then(function (both) {
      unpack(both[0].rest, both[1]);
      rest.arrived = true;
      rest.arrivedMs = performance.now();
      Module._vernolia_resources(3, 1);
      restArrived();
      keepForNextVisit();
    }).catch(function (e) {
      console.info('vernolia: the rest of the game did not come; trying again', e);
      rest.failures += 1;
      Module._vernolia_resources(2, 0);
      const wait = RETRY_MS[Math.min(rest.failures - 1, RETRY_MS.length - 1)];
      rest.retry = setTimeout(startRest, wait);
    });
  }
  function startRest() {
    rest.retry = 0;
    loading.got.rest = 0;
    fetchRest();
  }
  // Back online, a try that waits goes at once.
  addEventListener('online', function () {
    if (!rest.retry) return;
    clearTimeout(rest.retry);
    startRest();
  });

  // ---- pictures

  const downloads = [];
  // Offers the file at `path` as a download named `name` (its own file name when none is given).
  // A picture's copy is dropped once offered; `keep` leaves the file (a report's, kept with the save).
  function download(path, name, type, keep) {
    name = name || path.split('/').pop();
    const blob = new Blob([Module.FS.readFile(path)], { type: type || 'image/png' });
    if (!keep) {
      try { Module.FS.unlink(path); } catch (e) { /* already gone */ }
    }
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
    arguments: launch.args || [],
    // The engine decodes its own pictures and sounds: the browser need not decode every packed
    // one before the game starts.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: function (text) { console.info(text); },
    printErr: function (text) { console.info(text); },
    // The program compiled as it arrives, its bytes counted on the page.
    instantiateWasm: function (imports, receive) {
      fetch('vernolia.wasm').then(function (r) {
        const body = countedBody(r, function (n) { loading.got.wasm += n; showLoadProgress(); });
        return WebAssembly.instantiateStreaming(
          new Response(body, { headers: { 'Content-Type': 'application/wasm' } }), imports);
      }).then(function (made) {
        receive(made.instance, made.module);
      }).catch(function (e) {
        Module.vernoliaFailed('the program did not load (' + e + ')');
      });
      return {};
    },
    // Before main: the game learns that the rest is on its way, and the rest starts.
    onRuntimeInitialized: function () {
      rest.startMs = performance.now();
      Module._vernolia_resources(0, 0);
      startRest();
    },
    preRun: [function () {
      // The game waits for the title's files, for the lock, then for the progress it starts from.
      Module.addRunDependency('title-pack');
      Promise.all([loading.index, titlePack]).then(function (both) {
        unpack(both[0].title, both[1]);
        Module.removeRunDependency('title-pack');
      }).catch(function (e) {
        Module.vernoliaFailed('the game\'s files did not load (' + e.message + '); reload the page to try again');
      });
      Module.addRunDependency('lock');
      if (launch.error) {
        Module.vernoliaFailed(launch.error);
        return;
      }
      holdTheGame(function () {
        const fs = Module.FS;
        fs.mkdir(SAVE_DIR);
        fs.mount(fs.filesystems.IDBFS, {}, SAVE_DIR);
        fs.syncfs(true, function (err) {
          if (err) console.error('vernolia: cannot read the progress from IndexedDB', err);
          Module.removeRunDependency('lock');
        });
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
      launch.failed = true;
      say('Vernolia cannot start: ' + why);
      failed(new Error(why));
    },
    vernoliaEnded: function () {
      // Leaving a page's game goes back to its title, once what was flushed is written.
      Module.vernoliaEndedAt = performance.now();
      window.vernolia.synced().then(function () { location.reload(); });
      sync();
    },
  };

  addEventListener('resize', function () {
    const size = letterbox();
    placeCanvas(size);
    if (Module._vernolia_resize) Module._vernolia_resize(size.w, size.h);
  });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) saveNow();
    if (Module._vernolia_visible) Module._vernolia_visible(document.hidden ? 0 : 1);
  });
  addEventListener('online', function () { if (Module._vernolia_online) Module._vernolia_online(1); });
  addEventListener('offline', function () { if (Module._vernolia_online) Module._vernolia_online(0); });

  // ---- what the game's mixer hands the browser

  // Runs SDL's own audio handler for `seconds` of sound at once, into buffers shaped as the audio
  // node's, and returns their first channel as base64 of 32-bit floats: the very samples the node
  // would play next, made faster than they play (the mixer only fills buffers, whenever asked).
  function captureAudio(seconds) {
    const audio = Module.SDL2 && Module.SDL2.audio;
    const played = audio && audio.currentOutputBuffer;
    if (!played) throw new Error('the game\'s audio has not played yet');
    if (!(seconds >= 0 && seconds <= MAX_AUDIO_SEC)) throw new Error('seconds of sound: 0 to ' + MAX_AUDIO_SEC);
    const size = played.length;
    const channels = [];
    for (let c = 0; c < played.numberOfChannels; ++c) channels.push(new Float32Array(size));
    const into = {
      numberOfChannels: channels.length,
      length: size,
      getChannelData: function (c) { return channels[c]; },
    };
    const blocks = Math.ceil(seconds * Module.SDL2.audioContext.sampleRate / size);
    const first = new Float32Array(blocks * size);
    for (let b = 0; b < blocks; ++b) {
      audio.scriptProcessorNode.onaudioprocess({ outputBuffer: into });
      first.set(channels[0], b * size);
    }
    audio.currentOutputBuffer = played;
    const bytes = new Uint8Array(first.buffer);
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    }
    return btoa(text);
  }

  // Carries text into the program through its heap (never its small stack) and back.
  function callWithText(fn, text) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const ptr = Module._malloc(size);
    if (!ptr) throw new Error('no memory for the lines');
    try {
      Module.stringToUTF8(text, ptr, size);
      return Module.UTF8ToString(fn(ptr));
    } finally {
      Module._free(ptr);
    }
  }

  window.vernolia = {
    // Resolves once the game runs (rejects when it cannot start).
    ready: ready,
    // True while another tab runs the game and this one waits.
    elsewhere: false,
    // Carries out lines of the automation language; the outputs of echo, dump, settings, log and
    // screenshot in order. A bad or failed line throws, naming the line; so does a text over
    // MAX_RUN_CHARS characters, which runs no line at all.
    run: function (text) {
      text = String(text);
      if (text.length > MAX_RUN_CHARS) {
        throw new Error('the lines are too long: ' + text.length + ' characters, at most ' + MAX_RUN_CHARS);
      }
      if (!Module._vernolia_run) throw new Error('the game is not running');
      const answer = JSON.parse(callWithText(Module._vernolia_run, text));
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
        download(path, stem + name, 'application/octet-stream', true);
      }
      sync();
      return { folder: answer.folder, files: files };
    },
    // Resolves once every flush so far is in IndexedDB.
    synced: function () {
      return new Promise(function (resolve) {
        if (save.syncing || save.timer) save.waiting.push(resolve); else resolve();
      });
    },
    // How the saves go: failures in a row, and how long the last one took (ms).
    saves: function () { return { failures: save.failures, lastMs: save.lastMs }; },
    // The names of the pictures offered as downloads so far.
    downloads: downloads,
    // When the first frame was drawn, page milliseconds (0 until then).
    firstFrameMs: 0,
    // The game's next `seconds` of sound as its mixer makes it, {rateHz, samples} (base64 of the
    // first channel's 32-bit floats), for the browser test; see captureAudio. Not with ?automation,
    // whose game plays no sound.
    audio: function (seconds) {
      return { samples: captureAudio(seconds), rateHz: Module.SDL2.audioContext.sampleRate };
    },
    // Where the rest of the game's files stands: {arrived, fraction, failures, startMs, arrivedMs}
    // (page milliseconds; arrivedMs 0 until it has come).
    rest: function () {
      return { arrived: rest.arrived, fraction: rest.fraction, failures: rest.failures, startMs: rest.startMs,
               arrivedMs: rest.arrivedMs };
    },
    // Resolves once the rest of the game's files has come.
    restArrived: restPromise,
    // Starts recording frame figures; stopping returns them ({workMs: [...], gapMs: [...]}).
    recordFrames: function (on) {
      frames.on = on;
      if (on) { frames.workMs = []; frames.gapMs = []; frames.lastMs = 0; }
      return { workMs: frames.workMs, gapMs: frames.gapMs };
    },
  };
})();
