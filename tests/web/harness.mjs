// What the browser journeys share: the real server on a free loopback
// port, Debian's chromium driven by playwright-core, named steps that go
// on after a failure, and the closing count.
import { chromium } from 'playwright-core';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

let passed = 0, failed = 0;

export async function step(name, run) {
  try {
    await run();
    passed++;
    console.log('ok      ' + name);
  } catch (e) {
    failed++;
    console.log('FAILED  ' + name + '\n' + (e.stack || e));
  }
}

export function failedToRun(e) {
  failed++;
  console.log('FAILED  the journey could not run\n' + (e.stack || e));
}

// Prints the count and ends the process with its status.
export function report() {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

// `program serve` in `cwd`: the process (its standard error gathered in
// `log`) and the page's address.
export function startServer(program, cwd) {
  const server = spawn(program, ['serve', '--listen', '127.0.0.1:0'], { cwd, stdio: ['ignore', 'pipe', 'pipe'] });
  server.log = '';
  server.stderr.on('data', (d) => { server.log += d; });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ server, url: m[0] });
    });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('the server ended at once with ' + code + ': ' + server.log)));
  });
}

// A browser of its own profile at 1280 x 800; `pageErrors` gathers every
// script error and console error of its pages but those `expected` matches.
export async function startBrowser(expected = /^$/) {
  const browser = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const profile = mkdtempSync(join(tmpdir(), 'qx-chromium-'));
  const root = process.getuid && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: browser,
    headless: true,
    chromiumSandbox: !root,  // the sandbox cannot start as root
    acceptDownloads: true,
    viewport: { width: 1280, height: 800 },
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const pageErrors = [];
  context.on('page', (p) => p.on('pageerror', (e) => pageErrors.push(String(e))).on('console', (m) => {
    if (m.type() === 'error' && !expected.test(m.text())) pageErrors.push(m.text());
  }));
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, pageErrors, close };
}

export function puzzleAnswer(page, check = () => true) {
  return page.waitForResponse((r) => r.url().endsWith('/api/puzzle') && check(r.request().postDataJSON()));
}

// `count` made-up words of 4 to 11 letters, the same every run.
export function madeUpWords(count) {
  let x = 7;
  const draw = () => (x = (x * 1103515245 + 12345) % 2147483648) / 2147483648;
  return Array.from({ length: count }, () =>
    Array.from({ length: 4 + Math.floor(draw() * 8) }, () => 'ETAOINSHRDLUCMFWYPGB'[Math.floor(draw() * 20)]).join(''));
}
