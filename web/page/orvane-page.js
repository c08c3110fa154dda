// The page around the game: loading progress, the save folder in the
// browser's storage, the language, and a small read-only window onto the
// running game (window.orvane) for the page's tests and for anyone curious.
'use strict';

(function () {
  const SAVE_ROOT = '/persistent';
  const statusText = document.getElementById('status-text');
  const bar = document.querySelector('#bar > div');
  const errorBox = document.getElementById('error');

  function showError(text) {
    errorBox.textContent = text;
    errorBox.style.display = 'block';
    document.body.classList.remove('running');
    orvane.error = text;
  }

  // What the tests and the benchmarks read.
  const orvane = {
    loadStart: performance.now(),
    runningAt: null,   // ms after loadStart when the first frame ran
    titleAt: null,     // ms after loadStart when the title first waited for the player
    error: null,
    graphics: null,    // the WebGL renderer and what the page chose for it (graphics())
    saves: 0,          // save-folder writes made durable in the browser's storage
    saving: false,
    probe() {
      if (!Module.calledRun || !Module._orvane_probe) return null;
      return JSON.parse(Module.UTF8ToString(Module._orvane_probe()));
    },
    // Resolves once every pending save-folder write is in the browser's storage.
    flush() { return persist(true); },
  };
  window.orvane = orvane;

  if (!window.crossOriginIsolated) {
    // Threads need shared memory, which browsers give only to isolated pages.
    showError('This page must be served with cross-origin isolation ' +
              '(Cross-Origin-Opener-Policy: same-origin, Cross-Origin-Embedder-Policy: require-corp); ' +
              '`make serve-web` does that.');
  }

  // Writes to the save folder are copied to the browser's storage soon after
  // they happen; one copy at a time, and one more if writes came meanwhile.
  let pending = null;
  let again = false;
  function persist(now) {
    if (pending) {
      again = true;
      return pending;
    }
    pending = new Promise((resolve) => {
      setTimeout(() => {
        orvane.saving = true;
        FS.syncfs(false, (err) => {
          orvane.saving = false;
          pending = null;
          if (err) console.error('orvane: the save could not be stored', err);
          else orvane.saves++;
          if (again) {
            again = false;
            persist(true).then(resolve);
          } else {
            resolve();
          }
        });
      }, now ? 0 : 100);
    });
    return pending;
  }

  function language() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked === 'JP' || asked === 'US') return asked;
    return (navigator.language || '').toLowerCase().startsWith('ja') ? 'JP' : 'US';
  }

  // What the browser draws with. Without a GPU (software WebGL) every pixel
  // and every multisample is drawn by the processor: the game then draws
  // without multisampling into a drawing buffer of half its size, which the
  // page scales up. ?msaa=0|1 and ?scale=0.25..1 decide it by hand.
  let chosen = null;
  function graphics() {
    if (chosen) return chosen;
    let renderer = '';
    try {
      const gl = document.createElement('canvas').getContext('webgl2');
      const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
      renderer = gl ? String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER)) : '';
      const lose = gl && gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
    } catch (e) { /* no WebGL 2: the game says so itself */ }
    const software = /swiftshader|llvmpipe|softpipe|software/i.test(renderer);
    const params = new URLSearchParams(location.search);
    const msaa = params.get('msaa');
    const scale = Number(params.get('scale'));
    chosen = {
      renderer,
      software,
      multisample: msaa === '1' ? true : msaa === '0' ? false : !software,
      scale: scale >= 0.25 && scale <= 1 ? scale : software ? 0.5 : 1,
    };
    orvane.graphics = chosen;
    return chosen;
  }

  function watchTitle() {
    // The first frame the title waits for the player (whatever dialog it
    // shows first) is the end of the load.
    const look = () => {
      const p = orvane.probe();
      if (p && p.title && p.title.shown) {
        orvane.titleAt = performance.now() - orvane.loadStart;
        console.log('orvane: title after ' + orvane.titleAt.toFixed(0) + ' ms');
        return;
      }
      if (!orvane.error) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    preRun: [function () {
      FS.mkdir(SAVE_ROOT);
      FS.mount(IDBFS, {}, SAVE_ROOT);
      Module.addRunDependency('orvane-save');
      FS.syncfs(true, (err) => {
        if (err) console.error('orvane: the stored save could not be read', err);
        Module.removeRunDependency('orvane-save');
      });
    }],
    setStatus(text) {
      if (!text) return;
      const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      statusText.textContent = text.replace(/\(.*\)/, '').trim() || 'Loading…';
    },
    print(text) { console.log(text); },
    printErr(text) { console.warn(text); },
    onAbort(what) { showError('The game stopped: ' + what); },
    orvaneLanguage: language,
    orvaneGraphics: graphics,
    orvanePersist() { persist(false); },
    orvaneFailed(text) { showError(text); },
    orvaneStarted() {
      orvane.runningAt = performance.now() - orvane.loadStart;
      document.body.classList.add('running');
      watchTitle();
    },
    orvaneStopped() { persist(true); },
  };

  document.addEventListener('visibilitychange', () => {
    if (!Module.calledRun || !Module._orvane_set_paused) return;
    Module._orvane_set_paused(document.hidden ? 1 : 0);
    if (document.hidden) persist(true);
  });
  window.addEventListener('pagehide', () => { if (Module.calledRun) persist(true); });
  window.addEventListener('error', (e) => { if (!orvane.error) showError(String(e.message || e)); });
})();
