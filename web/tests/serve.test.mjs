// The page server on a small folder of its own (no web build needed): the
// game's files gzip-compressed for a browser that accepts it and as they are
// for one that does not, the isolation headers on every answer, a rebuilt
// file compressed afresh, and nothing served from outside the folder.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, rmSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gunzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';

const here = path.dirname(fileURLToPath(import.meta.url));
const serveScript = path.join(here, '..', 'serve.py');

// Raw requests: the path goes out exactly as written (no URL clean-up).
function get(port, urlPath, { method = 'GET', encoding } = {}) {
  return new Promise((resolve, reject) => {
    const headers = encoding === undefined ? {} : { 'Accept-Encoding': encoding };
    const req = http.request({ host: '127.0.0.1', port, path: urlPath, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

// Text that compresses well, as the content archive does, and differs by seed.
function archive(seed, kb) {
  const lines = [];
  for (let i = 0; lines.length * 40 < kb * 1024; i++) lines.push(`{"mesh": ${seed}, "vertex": [${i % 97}, ${i % 13}]}`);
  return Buffer.from(lines.join('\n'));
}

describe('the page server', () => {
  let top;
  let folder;
  let server;
  let port;
  const files = {};
  before(async () => {
    top = mkdtempSync(path.join(os.tmpdir(), 'orvane-serve-'));
    folder = path.join(top, 'web');
    mkdirSync(path.join(folder, 'sub'), { recursive: true });
    files['index.html'] = Buffer.from('<!doctype html><title>game</title>' + ' '.repeat(2000));
    files['orvane.data'] = archive(1, 512);
    files['orvane.wasm'] = Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), archive(2, 64)]);
    files['orvane.js'] = Buffer.from('console.log("x");\n'.repeat(500));
    files['sub/part.js'] = Buffer.from('let y = 2;\n'.repeat(300));
    // Compressed already: sent as it is even to a browser that takes gzip.
    files['tiny.js'] = Buffer.from('1');
    for (const [name, bytes] of Object.entries(files)) writeFileSync(path.join(folder, name), bytes);
    writeFileSync(path.join(folder, '.hidden'), 'not for the page');
    writeFileSync(path.join(top, 'secret.txt'), 'outside the served folder');
    symlinkSync(path.join(top, 'secret.txt'), path.join(folder, 'out.txt'));
    symlinkSync(path.join(folder, 'orvane.js'), path.join(folder, 'in.js'));

    server = spawn('python3', [serveScript, folder, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    port = await new Promise((resolve, reject) => {
      let text = '';
      server.stdout.on('data', (chunk) => {
        text += chunk;
        const m = text.match(/serving http:\/\/127\.0\.0\.1:(\d+)\//);
        if (m) resolve(Number(m[1]));
      });
      server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    });
  });
  after(() => {
    server?.kill();
    if (top) rmSync(top, { recursive: true, force: true });
  });

  const isolated = (r) => {
    assert.equal(r.headers['cross-origin-opener-policy'], 'same-origin');
    assert.equal(r.headers['cross-origin-embedder-policy'], 'require-corp');
  };

  test('sends each file gzip-compressed only to a browser that accepts it', async () => {
    const cases = [
      // [file, Accept-Encoding (undefined: no header), compressed?, type]
      ['orvane.data', 'gzip, deflate, br', true, 'application/octet-stream'],
      ['orvane.data', undefined, false, 'application/octet-stream'],
      ['orvane.data', 'identity', false, 'application/octet-stream'],
      ['orvane.data', 'gzip;q=0, deflate', false, 'application/octet-stream'],
      ['orvane.data', 'br;q=1.0, *;q=0.5', true, 'application/octet-stream'],
      ['orvane.data', 'GZIP', true, 'application/octet-stream'],
      ['orvane.wasm', 'gzip', true, 'application/wasm'],
      ['orvane.wasm', undefined, false, 'application/wasm'],
      ['orvane.js', 'gzip', true, 'text/javascript'],
      ['sub/part.js', 'gzip', true, 'text/javascript'],
      ['tiny.js', 'gzip', false, 'text/javascript'],
    ];
    for (const [name, encoding, compressed, type] of cases) {
      const what = `${name} with ${encoding === undefined ? 'no Accept-Encoding' : `"${encoding}"`}`;
      const r = await get(port, `/${name}`, { encoding });
      assert.equal(r.status, 200, what);
      isolated(r);
      assert.equal(r.headers['content-type'], type, what);
      assert.equal(Number(r.headers['content-length']), r.body.length, what);
      if (compressed) {
        assert.equal(r.headers['content-encoding'], 'gzip', what);
        assert.ok(r.body.length < files[name].length, `${what}: smaller than the file`);
        assert.ok(gunzipSync(r.body).equals(files[name]), `${what}: decompresses to the file`);
      } else {
        assert.equal(r.headers['content-encoding'], undefined, what);
        assert.ok(r.body.equals(files[name]), `${what}: the file as it is`);
      }
    }
  });

  test("the folder's root is its page, and HEAD gives the size of what GET sends", async () => {
    const page = await get(port, '/', { encoding: 'gzip' });
    assert.equal(page.status, 200);
    assert.ok(gunzipSync(page.body).equals(files['index.html']));
    const head = await get(port, '/orvane.data', { method: 'HEAD', encoding: 'gzip' });
    const full = await get(port, '/orvane.data', { encoding: 'gzip' });
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(head.headers['content-encoding'], 'gzip');
    assert.equal(head.headers['content-length'], full.headers['content-length']);
  });

  test('a rebuilt file is compressed afresh', async () => {
    const first = await get(port, '/orvane.data', { encoding: 'gzip' });
    assert.ok(gunzipSync(first.body).equals(files['orvane.data']));
    const rebuilt = archive(7, 600);
    const file = path.join(folder, 'orvane.data');
    writeFileSync(file, rebuilt);
    // A later time than the first build, whatever the clock's resolution.
    const later = new Date(Date.now() + 5000);
    utimesSync(file, later, later);
    const second = await get(port, '/orvane.data', { encoding: 'gzip' });
    assert.equal(second.headers['content-encoding'], 'gzip');
    assert.ok(gunzipSync(second.body).equals(rebuilt), 'the new file, not the copy of the old one');
    const plain = await get(port, '/orvane.data');
    assert.ok(plain.body.equals(rebuilt));
    files['orvane.data'] = rebuilt;
  });

  test('serves nothing from outside the folder, nor its hidden files', async () => {
    const refused = [
      '/../secret.txt',
      '/%2e%2e/secret.txt',
      '/sub/../../secret.txt',
      '/sub/%2E%2E/%2E%2E/secret.txt',
      '/..%2fsecret.txt',
      '/%2Fetc%2Fpasswd',
      '//etc/passwd',
      `/${path.join(top, 'secret.txt')}`,
      '/out.txt',
      '/.hidden',
      '/.gzip-cache/',
      '/sub/',
      '/missing.js',
      '/orvane.js%00.txt',
      '/..\\secret.txt',
    ];
    for (const p of refused) {
      for (const encoding of [undefined, 'gzip']) {
        const r = await get(port, p, { encoding });
        assert.equal(r.status, 404, `${p} (${encoding || 'plain'}) is not served`);
        assert.ok(!r.body.toString().includes('outside the served folder'), `${p}: no secret in the answer`);
        isolated(r);
      }
    }
    // A link that stays inside the folder is followed.
    const inside = await get(port, '/in.js');
    assert.equal(inside.status, 200);
    assert.ok(inside.body.equals(files['orvane.js']));
  });

  test('keeps one whole compressed copy of each file, of its latest build', () => {
    const cache = readdirSync(path.join(folder, '.gzip-cache'));
    const copies = cache.filter((n) => n.startsWith('orvane.data.'));
    assert.equal(copies.length, 1, `the archive's copies: ${copies}`);
    assert.deepEqual(cache.filter((n) => n.startsWith('.part-')), [], 'no half-written copy left');
  });
});
