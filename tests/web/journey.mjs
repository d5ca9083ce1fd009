// The browser journey of `qx_grid serve`: the real server on a free
// loopback port, Debian's chromium driven by playwright-core. Once with
// the mouse and once with the keyboard alone: type ten words and check the
// preview against the returned JSON, show the key, type a bad entry and
// see its line, type a word to avoid and see the new grid spell it nowhere,
// download the PDF and read it back with pdftotext, open the page's address
// in a new tab and get the same grid, switch to level 1 and see only right
// and down, choose the directions one by one, turn the hint off, print a
// class set two sheets to a page, see the make's notes beside the words,
// let words read twice, set the number of searches, keep letters with marks
// and fill by a language's letters, and time the preview from
// the last key; at 1280 x 800 the downloads are in sight, on a phone one
// column.
//
//   node journey.mjs path/to/qx_grid [screenshot-folder]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import assert from 'node:assert/strict';
import { failedToRun, madeUpWords, puzzleAnswer, report, startBrowser, startServer, step } from './harness.mjs';

const program = resolve(process.argv[2]);
const screenshots = process.argv[3];
const WORDS = ['LION', 'TIGER', 'BEAR', 'WOLF', 'FOX', 'DEER', 'OWL', 'HAWK', 'EAGLE', 'MOOSE'];
// The shapes are one radio group: one stop, at the shape chosen.
const TAB_ORDER = ['title', 'words', 'avoid', 'defaultAvoid', 'allowCopies', 'keepContained', 'showKey', 'key', 'count',
  'perPage', 'get-pdf', 'get-set', 'get-puz', 'get-json', 'share', 'shape-none', 'message', 'messages', 'level',
  'byDirection', 'fill', 'size', 'classic', 'letters',
  'fillLetters', 'paper', 'lowercase', 'nameLine', 'hint', 'seed', 'next', 'same', 'tries'];
// Once the directions are chosen one by one: right stays and takes no focus.
const DIRECTION_TAB_ORDER = ['byDirection', 'dir-down', 'dir-down-right', 'dir-up-left', 'dir-left', 'dir-up', 'dir-down-left',
  'dir-up-right', 'fill'];
const work = mkdtempSync(join(tmpdir(), 'qx-journey-'));

// Every typed word is in the answer and reads along its cells, one step
// apart in its direction.
function checkWordsRead(puzzle) {
  const found = puzzle.words.map((w) => w.word).sort();
  assert.deepEqual(found, [...WORDS].sort());
  for (const w of puzzle.words) {
    const read = w.cells.map(([col, row]) => puzzle.grid[row - 1][col - 1]).join('');
    assert.equal(read, w.word, w.word + ' reads ' + read);
    const [dc, dr] = [w.cells[1][0] - w.cells[0][0], w.cells[1][1] - w.cells[0][1]];
    w.cells.forEach(([col, row], i) => assert.deepEqual([col, row], [w.start.col + i * dc, w.start.row + i * dr]));
  }
}

const STEPS = [[1, 0], [0, 1], [1, 1], [-1, -1], [-1, 0], [0, -1], [-1, 1], [1, -1]];

// Where `word` reads in the grid, any of the eight ways, but along the path
// of one hidden word: each place, and whether it runs through a fill letter.
function readings(puzzle, word) {
  const paths = puzzle.words.map((w) => new Set(w.cells.map(([col, row]) => col + ',' + row)));
  const hidden = new Set(paths.flatMap((path) => [...path]));
  const found = [];
  for (let row = 1; row <= puzzle.rows; row++) {
    for (let col = 1; col <= puzzle.cols; col++) {
      for (const [dc, dr] of STEPS) {
        const cells = [...word].map((_, i) => [col + i * dc, row + i * dr]);
        if (!cells.every(([c, r], i) => c >= 1 && c <= puzzle.cols && r >= 1 && r <= puzzle.rows &&
            puzzle.grid[r - 1][c - 1] === word[i])) continue;
        const keys = cells.map(([c, r]) => c + ',' + r);
        if (paths.some((path) => keys.every((k) => path.has(k)))) continue;
        found.push({ col, row, throughFill: keys.some((k) => !hidden.has(k)) });
      }
    }
  }
  return found;
}

// Three letters in a row of the grid that read only where a fill letter
// is among them: a word the fill alone spells, which a redrawn fill mends.
function wordOfTheFill(puzzle) {
  for (const line of puzzle.grid) {
    for (let i = 0; i + 3 <= line.length; i++) {
      const word = line.slice(i, i + 3);
      const read = readings(puzzle, word);
      if (read.length > 0 && read.every((r) => r.throughFill)) return word;
    }
  }
  return null;
}

const SVG_ADDRESS = 'data:image/svg+xml;charset=utf-8,';

async function shownSvg(page) {
  const src = await page.getAttribute('#sheet', 'src');
  assert.ok(src.startsWith(SVG_ADDRESS), src.slice(0, 40));
  return decodeURIComponent(src.slice(SVG_ADDRESS.length));
}

// At 1280 x 800, scrolled to the top, the sheet and every download button lie inside the window.
async function sheetAndDownloadsInSight(page) {
  await page.evaluate(() => window.scrollTo(0, 0));
  const view = page.viewportSize();
  assert.deepEqual(view, { width: 1280, height: 800 });
  for (const id of ['sheet', 'get-pdf', 'get-set', 'get-puz', 'get-json']) {
    const box = await page.locator('#' + id).boundingBox();
    assert.ok(box && box.width > 0 && box.height > 0, '#' + id + ' is not shown');
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= view.width && box.y + box.height <= view.height,
      '#' + id + ' lies outside the window: ' + JSON.stringify(box));
  }
}

// The letters of a shaped answer: a blank in its grid exactly where its
// mask has no cell, every word and the message's letters on the shape's
// cells, and the message's cells reading its letters.
function checkShaped(puzzle) {
  assert.ok(puzzle.mask, 'the answer has no mask');
  assert.deepEqual(puzzle.mask.map((row) => row.length), puzzle.grid.map((row) => row.length));
  puzzle.grid.forEach((row, r) => [...row].forEach((c, i) =>
    assert.equal(c === ' ', puzzle.mask[r][i] === '.', `row ${r + 1}, column ${i + 1}: "${c}" against the mask`)));
  assert.ok(puzzle.mask.some((row) => row.includes('.')), 'the mask has no cell outside the shape');
  const cells = [...puzzle.words.flatMap((w) => w.cells), ...(puzzle.message ? puzzle.message.cells : [])];
  for (const [col, row] of cells) assert.equal(puzzle.mask[row - 1][col - 1], '#', `column ${col}, row ${row} is outside`);
  if (puzzle.message)
    assert.equal(puzzle.message.cells.map(([col, row]) => puzzle.grid[row - 1][col - 1]).join(''), puzzle.message.letters);
}

// Tab from where the focus is to the control `id`, at most once round the page.
async function tabTo(page, id) {
  for (let i = 0; i < 40; i++) {
    if (await page.evaluate(() => document.activeElement && document.activeElement.id) === id) return;
    await page.keyboard.press('Tab');
  }
  throw new Error('Tab never reaches #' + id);
}

async function journey(context, url, byKeyboard) {
  const how = byKeyboard ? ' (keyboard alone)' : '';
  const page = await context.newPage();
  await page.goto(url);
  const list = WORDS.map((w) => w.toLowerCase()).join('\n');
  let puzzle;

  await step('every control has a label, and Tab follows the page' + how, async () => {
    const unlabelled = await page.evaluate(() =>
      [...document.querySelectorAll('input, select, textarea')].filter((c) => c.labels.length === 0).map((c) => c.id));
    assert.deepEqual(unlabelled, []);
    if (!byKeyboard) return;
    const order = [];
    await page.keyboard.press('Tab');
    for (let i = 0; i < TAB_ORDER.length; i++) {
      const focus = await page.evaluate(() => {
        const e = document.activeElement;
        const style = getComputedStyle(e);
        return { id: e.id, outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
      });
      assert.ok(focus.outline, '#' + focus.id + ' shows no focus');
      order.push(focus.id);
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(order, TAB_ORDER);
    await page.keyboard.press('Shift+Tab');
    await tabTo(page, 'title');
  });

  if (!byKeyboard) {
    await step('every setting of the table is on the page, named by its label', async () => {
      // The server lists its settings when one is unknown.
      const refusal = await page.evaluate(async () => (await (await fetch('/api/puzzle',
        { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{"unknown":1}' })).json()).error);
      const names = refusal.replace(/^unknown: no such setting; the settings are /, '').split(', ');
      assert.ok(names.includes('tries') && names.includes('allowCopies'), refusal);
      const missing = await page.evaluate((names) => names.filter((name) => {
        const control = document.getElementById(name);
        if (!control) return true;
        // The directions are a group of boxes under a legend; every other setting is one labelled control.
        return control.tagName === 'FIELDSET' ? !control.querySelector('legend') : control.labels.length === 0;
      }), names);
      assert.deepEqual(missing, []);
    });
  }

  await step('ten typed words: the preview shows the returned puzzle, every word reads in its grid' + how, async () => {
    const answered = puzzleAnswer(page, (s) => s.words === list && s.title === 'Animals');
    if (byKeyboard) {
      await tabTo(page, 'title');
      await page.keyboard.type('Animals');
      await page.keyboard.press('Tab');
      await page.keyboard.type(list, { delay: 5 });
    } else {
      await page.fill('#title', 'Animals');
      await page.click('#words');
      await page.keyboard.type(list, { delay: 5 });
    }
    const response = await answered;
    assert.equal(response.status(), 200);
    puzzle = await response.json();
    checkWordsRead(puzzle);
    await page.waitForFunction(() => !document.getElementById('sheet').hidden);
    assert.equal(await shownSvg(page), puzzle.svg);
    assert.match(await page.textContent('#status'), new RegExp(`${puzzle.cols} x ${puzzle.rows} grid, 10 words, seed ${puzzle.seed}`));
    assert.equal(await page.locator('#notes li').count(), 0);
    if (screenshots && !byKeyboard) {
      for (const [width, height] of [[1280, 800], [390, 844]]) {
        await page.setViewportSize({ width, height });
        await page.screenshot({ path: join(screenshots, `page-${width}x${height}.png`), fullPage: width < 800 });
      }
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });

  if (!byKeyboard) {
    await step('the preview is drawn soon after the last key: the page adds little to the server\'s answer (the median of 7)', async () => {
      await page.evaluate(() => document.addEventListener('keydown', () => { window.lastKeyAt = performance.now(); }, true));
      await page.click('#title');
      await page.keyboard.press('End');
      const times = [];
      try {
        for (let i = 0; i < 7; i++) {
          const title = await page.inputValue('#title') + ' ' + 'ABCDEFG'[i];
          // The sheet of this title loaded: the time since the last key, and the server's part of it.
          const drawn = page.evaluate((title) => new Promise((resolve) => {
            performance.clearResourceTimings();
            const sheet = document.getElementById('sheet');
            sheet.addEventListener('load', function loaded() {
              if (!sheet.alt.includes('"' + title + '"')) return;
              sheet.removeEventListener('load', loaded);
              const asked = performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/api/puzzle')).pop();
              resolve({ total: performance.now() - window.lastKeyAt, server: asked.responseEnd - asked.requestStart });
            });
          }), title);
          await page.keyboard.type(title.slice(-2), { delay: 30 });
          times.push(await drawn);
        }
      } finally {
        const back = puzzleAnswer(page, (s) => s.title === 'Animals');
        await page.fill('#title', 'Animals');
        await back;
        await page.waitForFunction(() => document.getElementById('sheet').alt.includes('"Animals"'));
      }
      const median = (values) => values.sort((a, b) => a - b)[3];
      const total = median(times.map((t) => t.total)), server = median(times.map((t) => t.server));
      const added = median(times.map((t) => t.total - t.server));
      console.log('        from the last key to the preview: ' + times.map((t) => Math.round(t.total)).join(', ') +
        ' ms; the server\'s answer ' + times.map((t) => Math.round(t.server)).join(', ') + ' ms');
      // The page's own part: the pause, sending, reading the answer, drawing the sheet.
      assert.ok(added <= 180, 'the page adds ' + added + ' ms in the median');
      // Within 300 ms on a quiet machine; the slack is for a loaded one, where the server's answer slows most.
      assert.ok(total <= 400, 'the median is ' + total + ' ms, the server\'s ' + server + ' ms');
    });
  }

  await step('at 1280 x 800 the sheet and every download button are in sight without scrolling' + how, () => sheetAndDownloadsInSight(page));

  await step('on a 390 x 844 phone the page is one column and nothing runs off its side' + how, async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    try {
      const widths = await page.evaluate(() => ({
        page: document.documentElement.scrollWidth,
        columns: getComputedStyle(document.querySelector('.layout')).gridTemplateColumns.split(' ').length,
        widest: Math.max(...[...document.querySelectorAll('input, select, textarea, button, img, fieldset')]
          .filter((e) => e.getClientRects().length > 0).map((e) => e.getBoundingClientRect().right)),
      }));
      assert.equal(widths.columns, 1);
      assert.ok(widths.page <= 390, 'the page is ' + widths.page + ' wide');
      assert.ok(widths.widest <= 390, 'a control reaches ' + widths.widest);
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });

  await step('the switch shows the key' + how, async () => {
    if (byKeyboard) {
      await tabTo(page, 'showKey');
      await page.keyboard.press('Space');
    } else {
      await page.check('#showKey');
    }
    await page.waitForFunction(() => document.getElementById('sheet').alt.startsWith('Answer key'));
    assert.equal(await shownSvg(page), puzzle.keySvg);
    if (screenshots && !byKeyboard) await page.screenshot({ path: join(screenshots, 'key-1280x800.png') });
  });

  await step('a bad entry: the message next to the words names its line and entry' + how, async () => {
    const refused = puzzleAnswer(page, (s) => s.words.includes('ti5ger'));
    if (byKeyboard) {
      await tabTo(page, 'words');
      await page.keyboard.press('Control+End');
      await page.keyboard.type('\nti5ger');
    } else {
      await page.click('#words');
      await page.keyboard.press('Control+End');
      await page.keyboard.type('\nti5ger');
    }
    assert.equal((await refused).status(), 400);
    await page.waitForFunction(() => document.getElementById('words-message').textContent !== '');
    assert.equal(await page.textContent('#words-message'),
      'Line 11: "ti5ger" holds no letter, or a character other than letters, blanks, hyphens, apostrophes and full stops');
    assert.equal(await page.getAttribute('#words', 'aria-invalid'), 'true');
    if (screenshots && !byKeyboard) {
      await page.setViewportSize({ width: 390, height: 844 });
      await page.locator('#words').scrollIntoViewIfNeeded();
      await page.screenshot({ path: join(screenshots, 'fault-390x844.png') });
      await page.setViewportSize({ width: 1280, height: 800 });
    }
    const mended = puzzleAnswer(page, (s) => s.words === list);
    for (let i = 0; i < 'ti5ger'.length + 1; i++) await page.keyboard.press('Backspace');
    const again = await (await mended).json();
    assert.deepEqual(again.grid, puzzle.grid);
    await page.waitForFunction(() => document.getElementById('words-message').textContent === '');
  });

  await step('a word to avoid: it is sent, and the new grid spells it nowhere; the default list turns off and on' + how, async () => {
    const word = wordOfTheFill(puzzle);
    assert.ok(word, 'no three letters in a row that only the fill spells');
    const answered = puzzleAnswer(page, (s) => s.avoid === word.toLowerCase() && s.defaultAvoid === true);
    if (byKeyboard) {
      await tabTo(page, 'avoid');
    } else {
      await page.click('#avoid');
    }
    await page.keyboard.type(word.toLowerCase());
    const response = await answered;
    assert.equal(response.status(), 200);
    const avoided = await response.json();
    checkWordsRead(avoided);
    assert.equal(avoided.seed, puzzle.seed);
    assert.notDeepEqual(avoided.grid, puzzle.grid);
    assert.deepEqual(readings(avoided, word), []);
    assert.match(page.url(), new RegExp(`avoid=${word.toLowerCase()}&defaultAvoid=1`));

    const off = puzzleAnswer(page, (s) => s.defaultAvoid === false);
    if (byKeyboard) {
      await tabTo(page, 'defaultAvoid');
      await page.keyboard.press('Space');
    } else {
      await page.uncheck('#defaultAvoid');
    }
    assert.equal((await off).status(), 200);
    assert.match(page.url(), /defaultAvoid=0/);
    // The box emptied and the list on again: the first puzzle, which the default list was on for.
    const back = puzzleAnswer(page, (s) => s.avoid === undefined && s.defaultAvoid === true);
    if (byKeyboard) {
      await page.keyboard.press('Space');
      await tabTo(page, 'avoid');
      await page.keyboard.press('Control+A');
      await page.keyboard.press('Backspace');
    } else {
      await page.check('#defaultAvoid');
      await page.fill('#avoid', '');
    }
    assert.deepEqual((await (await back).json()).grid, puzzle.grid);
  });

  await step('a word may read twice: the words to avoid rest and are not sent, and come back when it is unticked' + how, async () => {
    const avoiding = puzzleAnswer(page, (s) => s.avoid === 'zzz');
    if (byKeyboard) await tabTo(page, 'avoid');
    else await page.click('#avoid');
    await page.keyboard.type('zzz');
    assert.equal((await avoiding).status(), 200);
    const copies = puzzleAnswer(page, (s) => s.allowCopies === true);
    if (byKeyboard) {
      await tabTo(page, 'allowCopies');
      await page.keyboard.press('Space');
    } else {
      await page.check('#allowCopies');
    }
    const response = await copies;
    assert.equal(response.status(), 200);
    assert.equal(response.request().postDataJSON().avoid, undefined);
    checkWordsRead(await response.json());
    assert.equal(await page.isDisabled('#avoid'), true);
    assert.equal(await page.isDisabled('#defaultAvoid'), true);
    assert.match(page.url(), /allowCopies=1/);
    assert.doesNotMatch(await page.textContent('#status'), /allowCopies|avoid:/);

    const back = puzzleAnswer(page, (s) => s.allowCopies === false && s.avoid === 'zzz');
    if (byKeyboard) await page.keyboard.press('Space');
    else await page.uncheck('#allowCopies');
    assert.equal((await back).status(), 200);
    assert.equal(await page.isDisabled('#avoid'), false);
    const cleared = puzzleAnswer(page, (s) => s.avoid === undefined);
    if (byKeyboard) {
      await tabTo(page, 'avoid');
      await page.keyboard.press('Control+A');
      await page.keyboard.press('Backspace');
    } else {
      await page.fill('#avoid', '');
    }
    assert.deepEqual((await (await cleared).json()).grid, puzzle.grid);
  });

  await step('more searches: the number is sent and kept in the address, and a bad one is named as the page names it' + how, async () => {
    // The search itself is the make's to test: a search that spends its budget is too slow for a browser's steps.
    const more = puzzleAnswer(page, (s) => s.tries === 4);
    if (byKeyboard) {
      await tabTo(page, 'tries');
      await page.keyboard.press('Control+A');
      await page.keyboard.type('4');
    } else {
      await page.fill('#tries', '4');
    }
    const response = await more;
    assert.equal(response.status(), 200);
    assert.deepEqual((await response.json()).grid, puzzle.grid);  // the first search finds its place
    assert.match(page.url(), /tries=4/);
    const tab = await context.newPage();
    const again = puzzleAnswer(tab);
    await tab.goto(page.url());
    assert.equal((await again).request().postDataJSON().tries, 4);
    assert.equal(await tab.inputValue('#tries'), '4');
    await tab.close();

    const bad = puzzleAnswer(page, (s) => s.tries === 0);
    if (byKeyboard) {
      await page.keyboard.press('Control+A');
      await page.keyboard.type('0');
    } else {
      await page.fill('#tries', '0');
    }
    assert.equal((await bad).status(), 400);
    await page.waitForFunction(() => /^Searches before giving up: /.test(document.getElementById('status').textContent));
    assert.equal(await page.textContent('#status'),
      'Searches before giving up: the number of searches is a whole number from 1 to 10000');
    const back = puzzleAnswer(page, (s) => s.tries === 1);
    if (byKeyboard) {
      await page.keyboard.press('Control+A');
      await page.keyboard.type('1');
    } else {
      await page.fill('#tries', '1');
    }
    assert.equal((await back).status(), 200);
  });

  await step('the PDF downloads with its key: every word on 2 pages' + how, async () => {
    const downloading = page.waitForEvent('download');
    if (byKeyboard) {
      await tabTo(page, 'get-pdf');
      await page.keyboard.press('Enter');
    } else {
      await page.click('#get-pdf');
    }
    const download = await downloading;
    assert.equal(download.suggestedFilename(), 'Animals.pdf');
    const file = join(work, (byKeyboard ? 'keyboard-' : '') + 'Animals.pdf');
    await download.saveAs(file);
    const text = execFileSync('pdftotext', [file, '-']).toString();
    for (const w of WORDS) assert.ok(text.includes(w), w + ' is not in the PDF');
    assert.match(execFileSync('pdfinfo', [file]).toString(), /^Pages:\s+2$/m);
  });

  await step('two sheets on a page: the class set of 30 with its keys is 30 pages, not 60' + how, async () => {
    if (byKeyboard) {
      await tabTo(page, 'perPage');
      await page.keyboard.press('End');  // the last choice: two
    } else {
      await page.selectOption('#perPage', '2');
    }
    const asked = page.waitForRequest((r) => r.url().endsWith('/api/pdf'));
    const downloading = page.waitForEvent('download');
    if (byKeyboard) {
      await tabTo(page, 'get-set');
      await page.keyboard.press('Enter');
    } else {
      await page.click('#get-set');
    }
    const sent = (await asked).postDataJSON();
    assert.deepEqual([sent.perPage, sent.count, sent.key], [2, 30, true]);
    const file = join(work, (byKeyboard ? 'keyboard-' : '') + 'two-up.pdf');
    await (await downloading).saveAs(file);
    assert.match(execFileSync('pdfinfo', [file]).toString(), /^Pages:\s+30$/m);
    assert.match(page.url(), /perPage=2/);
    if (byKeyboard) {
      await tabTo(page, 'perPage');
      await page.keyboard.press('Home');
    } else {
      await page.selectOption('#perPage', '1');
    }
    assert.match(page.url(), /perPage=1/);
  });

  await step('the page\'s address in a new tab makes the same grid' + how, async () => {
    const address = page.url();
    assert.match(address, /seed=\d+/);
    const tab = await context.newPage();
    const answered = puzzleAnswer(tab);
    if (byKeyboard) {
      await tab.goto('about:blank');
      await tab.keyboard.press('Control+L');
      await tab.keyboard.type(address);  // the address bar of a headless browser takes no keys: go there
      await tab.goto(address);
    } else {
      await tab.goto(address);
    }
    const same = await (await answered).json();
    assert.deepEqual(same.grid, puzzle.grid);
    assert.equal(await tab.inputValue('#title'), 'Animals');
    await tab.close();
  });

  await step('level 1: the answer allows right and down, and every word runs one of them' + how, async () => {
    const answered = puzzleAnswer(page, (s) => s.level === 1);
    if (byKeyboard) {
      await tabTo(page, 'level');
      await page.keyboard.press('End');  // the last choice: level 1
    } else {
      await page.selectOption('#level', '1');
    }
    const response = await answered;
    assert.equal(response.status(), 200);
    const level1 = await response.json();
    checkWordsRead(level1);
    assert.deepEqual(level1.directions, ['right', 'down']);
    for (const w of level1.words) assert.ok(['right', 'down'].includes(w.direction), w.word + ' runs ' + w.direction);
    // The key is still switched on: the preview shows the new puzzle's key.
    await page.waitForFunction((svg) => decodeURIComponent(document.getElementById('sheet').src).endsWith(svg),
      level1.keySvg);
    assert.match(page.url(), /level=1/);
  });

  await step('the directions one by one: the list is sent in place of the level, right always among them' + how, async () => {
    assert.equal(await page.isDisabled('#dir-right'), true);
    assert.equal(await page.isChecked('#dir-right'), true);
    // The boxes show the level's directions before they are chosen.
    assert.deepEqual(await page.evaluate(() =>
      [...document.querySelectorAll('#directions input:checked')].map((b) => b.value)), ['right', 'down']);
    const chosen = puzzleAnswer(page, (s) => s.level === undefined && Array.isArray(s.directions) && s.directions.includes('up'));
    if (byKeyboard) {
      await tabTo(page, 'byDirection');
      await page.keyboard.press('Space');
      const order = [];
      for (const _ of DIRECTION_TAB_ORDER) {
        order.push(await page.evaluate(() => document.activeElement.id));
        await page.keyboard.press('Tab');
      }
      assert.deepEqual(order, DIRECTION_TAB_ORDER);
      await tabTo(page, 'dir-up');
      await page.keyboard.press('Space');
    } else {
      await page.check('#byDirection');
      await page.check('#dir-up');
    }
    const response = await chosen;
    assert.equal(response.status(), 200);
    const answer = await response.json();
    assert.deepEqual(answer.directions, ['right', 'down', 'up']);
    for (const w of answer.words) assert.ok(answer.directions.includes(w.direction), w.word + ' runs ' + w.direction);
    assert.equal(await page.isDisabled('#level'), true);
    assert.match(page.url(), /byDirection=1/);
    assert.match(page.url(), /directions=right%2Cdown%2Cup/);

    // The address brings the list back.
    const tab = await context.newPage();
    const again = puzzleAnswer(tab);
    await tab.goto(page.url());
    assert.deepEqual((await (await again).json()).grid, answer.grid);
    assert.equal(await tab.isChecked('#dir-up'), true);
    assert.equal(await tab.isChecked('#dir-left'), false);
    await tab.close();

    // Back to the level.
    const level = puzzleAnswer(page, (s) => s.level === 1 && s.directions === undefined);
    if (byKeyboard) {
      await tabTo(page, 'byDirection');
      await page.keyboard.press('Space');
    } else {
      await page.uncheck('#byDirection');
    }
    assert.deepEqual((await (await level).json()).directions, ['right', 'down']);
    assert.equal(await page.isChecked('#dir-up'), false);
  });

  await step('the hint turns off: hint false is sent and the sheet changes' + how, async () => {
    const off = puzzleAnswer(page, (s) => s.hint === false);
    if (byKeyboard) {
      await tabTo(page, 'hint');
      await page.keyboard.press('Space');
    } else {
      await page.uncheck('#hint');
    }
    const response = await off;
    const answer = await response.json();
    // The same settings with the hint: the same grid on a sheet that differs.
    const withHint = await page.evaluate(async (settings) => (await (await fetch('/api/puzzle',
      { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(settings) })).json()),
      Object.assign(response.request().postDataJSON(), { hint: true }));
    assert.deepEqual(withHint.grid, answer.grid);
    assert.notEqual(withHint.svg, answer.svg);
    assert.match(page.url(), /hint=0/);
  });

  await step("the make's notes beside the words: a duplicate, a folded letter, a word inside another; kept when ticked" + how, async () => {
    const more = list + '\ntiger\ncafé\ncat\ncats';
    const noted = puzzleAnswer(page, (s) => s.words === more);
    if (byKeyboard) {
      await tabTo(page, 'words');
      await page.keyboard.press('Control+End');
    } else {
      await page.click('#words');
      await page.keyboard.press('Control+End');
    }
    await page.keyboard.type('\ntiger\ncafé\ncat\ncats');
    assert.equal((await noted).status(), 200);
    await page.waitForFunction(() => document.querySelectorAll('#notes li').length === 3);
    assert.deepEqual(await page.locator('#notes li').allTextContents(), [
      'Line 11: TIGER is a duplicate of line 2; left out.',
      'CAFÉ stands in the grid as CAFE.',
      "CAT is left out: it lies inside CATS (tick 'Keep words inside others' to keep it).",
    ]);
    if (screenshots && !byKeyboard) await page.screenshot({ path: join(screenshots, 'notes-1280x800.png') });
    const kept = puzzleAnswer(page, (s) => s.keepContained === true);
    if (byKeyboard) {
      await tabTo(page, 'keepContained');
      await page.keyboard.press('Space');
    } else {
      await page.check('#keepContained');
    }
    const answer = await (await kept).json();
    assert.ok(answer.words.some((w) => w.word === 'CAT'));
    await page.waitForFunction(() => document.querySelectorAll('#notes li').length === 2);
    assert.match(page.url(), /keepContained=1/);

    // Back to the ten words, the word inside another left out again.
    const back = puzzleAnswer(page, (s) => s.words === list && s.keepContained === false);
    if (byKeyboard) {
      await page.keyboard.press('Space');
      await tabTo(page, 'words');
      await page.keyboard.press('Control+A');
      await page.keyboard.type(list);
    } else {
      await page.uncheck('#keepContained');
      await page.fill('#words', list);
    }
    assert.equal((await back).status(), 200);
    await page.waitForFunction(() => document.querySelectorAll('#notes li').length === 0);
  });

  if (!byKeyboard) {
    await step('a heart with a secret message: the preview carries the shape, the JSON its mask and message, and it fits', async () => {
      const answered = puzzleAnswer(page, (s) => s.shape === 'heart' && s.message === 'Well done!');
      await page.check('#shape-heart');
      await page.fill('#message', 'Well done!');
      assert.equal(await page.textContent('#message-said'), '8 letters for the grid to leave over.');
      const response = await answered;
      assert.equal(response.status(), 200);
      const heart = await response.json();
      checkShaped(heart);
      assert.deepEqual([heart.message.text, heart.message.letters], ['Well done!', 'WELLDONE']);
      assert.deepEqual(heart.words.map((w) => w.word).sort(), [...WORDS].sort());
      // The sheet shown is the server's: it draws the shape's cells alone.
      // The key is still switched on: the preview shows the heart's key.
      await page.waitForFunction((svg) => decodeURIComponent(document.getElementById('sheet').src).endsWith(svg), heart.keySvg);
      assert.match(await page.getAttribute('#sheet', 'alt'), /^Answer key "Animals": a heart of \d+ by \d+ \(\d+ cells\) letters/);
      const cells = heart.mask.join('').split('#').length - 1;
      assert.equal(await page.textContent('#status'), `A heart of ${heart.cols} x ${heart.rows} (${cells} cells), ` +
        `10 words, seed ${heart.seed}. The 8 letters left over spell the secret message.`);
      assert.equal(await page.textContent('#message-said'), 'It fits: the 8 letters left over spell it.');
      // The fill rests while a message sizes the grid.
      assert.equal(response.request().postDataJSON().fill, undefined);
      assert.equal(await page.isDisabled('#fill'), true);
      assert.match(page.url(), /shape=heart/);
      assert.match(page.url(), /message=Well\+done%21/);
      await sheetAndDownloadsInSight(page);
      if (screenshots) {
        await page.screenshot({ path: join(screenshots, 'heart-message-1280x800.png') });
        await page.locator('#shape').scrollIntoViewIfNeeded();
        await page.screenshot({ path: join(screenshots, 'shape-picker-1280x800.png') });
        await page.setViewportSize({ width: 390, height: 844 });
        await page.screenshot({ path: join(screenshots, 'heart-message-390x844.png'), fullPage: true });
        await page.setViewportSize({ width: 1280, height: 800 });
      }
      // The address makes the same heart again.
      const tab = await context.newPage();
      const again = puzzleAnswer(tab);
      await tab.goto(page.url());
      assert.deepEqual((await (await again).json()).grid, heart.grid);
      assert.equal(await tab.isChecked('#shape-heart'), true);
      await tab.close();
    });

    await step('a message that does not fit, or holds a digit, is said in the page\'s words beside the message', async () => {
      const tooLong = 'There are far more letters in this message than the small grid leaves over';
      const refused = puzzleAnswer(page, (s) => s.message === tooLong && s.size === '8x8');
      await page.fill('#size', '8x8');
      await page.fill('#message', tooLong);
      assert.equal((await refused).status(), 422);
      await page.waitForFunction(() => document.getElementById('message-said').textContent.startsWith('Does not fit'));
      const said = await page.textContent('#message-said');
      assert.match(said, /^Does not fit: the message's 61 letters need more cells than the words leave in the shaped grid of 8 x 8 .*a shorter message would help\.$/);
      assert.equal(await page.textContent('#status'), said.replace(/^Does not fit: /, '').replace(/\.$/, ''));

      const digit = puzzleAnswer(page, (s) => s.message === 'Room 101');
      await page.fill('#size', '');
      await page.fill('#message', 'Room 101');
      assert.equal((await digit).status(), 400);
      await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Message: '));
      assert.equal(await page.textContent('#status'), 'Message: "1" has no place in the grid: a message holds letters, ' +
        'which the grid spells, and blanks and punctuation, which it leaves out');
      assert.equal(await page.textContent('#message-said'), await page.textContent('#status'));

      const back = puzzleAnswer(page, (s) => s.message === 'Well done!' && s.size === undefined);
      await page.fill('#message', 'Well done!');
      assert.equal((await back).status(), 200);
    });

    await step('one message per puzzle: shown for a class set, the set has a puzzle for each, each key its message', async () => {
      const messages = ['Happy spring', 'Well done', 'See you soon'];
      await page.fill('#messages', messages.join('\n') + '\n# a note\n');
      assert.equal(await page.textContent('#messages-said'),
        'The class set has 3 puzzles, one for each message, in place of the number above.');
      const asked = page.waitForRequest((r) => r.url().endsWith('/api/pdf'));
      const downloading = page.waitForEvent('download');
      await page.click('#get-set');
      const sent = (await asked).postDataJSON();
      assert.deepEqual([sent.count, sent.message, sent.shape], [undefined, undefined, 'heart']);
      const file = join(work, 'messages.pdf');
      await (await downloading).saveAs(file);
      assert.match(execFileSync('pdfinfo', [file]).toString(), /^Pages:\s+6$/m);  // three sheets, three keys
      const text = execFileSync('pdftotext', [file, '-']).toString().replace(/\s+/g, ' ');
      for (const m of messages) assert.ok(text.toUpperCase().includes(m.toUpperCase()), m + ' is in no key');
      assert.match(page.url(), /messages=Happy\+spring/);
      // A single puzzle needs no list.
      await page.fill('#count', '1');
      assert.equal(await page.isVisible('#messages'), false);
      await page.fill('#count', '30');
      assert.equal(await page.isVisible('#messages'), true);
      await page.fill('#messages', '');
    });

    await step('a shape of one\'s own: a text mask or a PNG, drawn on its card and sent as the mask\'s text; a bad file is said', async () => {
      const cross = ['..###..', '..###..', '#######', '#######', '#######', '..###..', '..###..'];
      const clear = puzzleAnswer(page, (s) => s.message === undefined && s.shape === undefined);
      await page.fill('#message', '');
      await page.check('#shape-own');
      assert.equal((await clear).status(), 200);  // no file yet: no shape
      assert.equal(await page.textContent('#shape-message'), 'Choose the file of your shape: until then the grid has none.');
      const own = puzzleAnswer(page, (s) => s.shape === cross.join('\n') + '\n');
      await page.setInputFiles('#shapeFile', { name: 'cross.txt', mimeType: 'text/plain', buffer: Buffer.from(cross.join('\r\n') + '\r\n') });
      const answer = await (await own).json();
      checkShaped(answer);
      assert.equal(await page.textContent('#shape-message'), 'Your shape, cross.txt: 7 x 7, drawn to the grid\'s size.');
      assert.equal(await page.locator('#own-drawing path').count(), 1);
      assert.match(page.url(), /shape=own#mask=2n3c2n_2n3c2n_7c_7c_7c_2n3c2n_2n3c2n$/);
      const tab = await context.newPage();
      const again = puzzleAnswer(tab);
      await tab.goto(page.url());
      assert.equal((await again).request().postDataJSON().shape, cross.join('\n') + '\n');
      await tab.close();

      // A PNG is read in the browser, dark pixels the cells.
      const png = Buffer.from(await page.evaluate(() => {
        const canvas = document.createElement('canvas');
        Object.assign(canvas, { width: 40, height: 30 });
        const g = canvas.getContext('2d');
        g.fillStyle = '#000';
        g.beginPath();
        g.ellipse(20, 15, 19, 14, 0, 0, 2 * Math.PI);
        g.fill();
        return canvas.toDataURL('image/png').split(',')[1];
      }), 'base64');
      const fromPng = puzzleAnswer(page, (s) => typeof s.shape === 'string' && s.shape.split('\n').length === 31);
      await page.setInputFiles('#shapeFile', { name: 'oval.png', mimeType: 'image/png', buffer: png });
      const oval = await fromPng;
      const rows = oval.request().postDataJSON().shape.trim().split('\n');
      assert.deepEqual([rows.length, rows[0].length, rows[0][0], rows[15][20]], [30, 40, '.', '#']);
      checkShaped(await oval.json());

      await page.setInputFiles('#shapeFile', { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('#x#\n###\n') });
      await page.waitForFunction(() => document.getElementById('shape-message').textContent.startsWith('notes.txt'));
      assert.equal(await page.textContent('#shape-message'),
        'notes.txt is neither a PNG image nor a text of lines of # (a cell) and . (no cell).');
      const none = puzzleAnswer(page, (s) => s.shape === undefined);
      await page.check('#shape-none');
      assert.equal((await (await none).json()).mask, undefined);
      assert.equal(await page.isVisible('#shapeFile'), false);
    });
  }

  if (byKeyboard) {
    await step('the shape chosen with the keys alone: one Tab stop, the arrows move through the labelled shapes', async () => {
      const names = ['None (a rectangle)', 'Heart', 'Star', 'Circle', 'Diamond', 'Triangle', 'Tree', 'Apple', 'House', 'Cat',
        'Fish', 'My own'];
      const group = page.getByRole('group', { name: 'Shape', exact: true });
      assert.equal(await group.getByRole('radio').count(), names.length);
      for (const name of names) assert.equal(await group.getByRole('radio', { name, exact: true }).count(), 1, name);
      assert.equal(await page.textContent('#shape > legend'), 'Shape');
      await tabTo(page, 'shape-none');
      const heart = puzzleAnswer(page, (s) => s.shape === 'heart');
      await page.keyboard.press('ArrowRight');
      checkShaped(await (await heart).json());
      const star = puzzleAnswer(page, (s) => s.shape === 'star');
      await page.keyboard.press('ArrowRight');
      checkShaped(await (await star).json());
      assert.equal(await page.evaluate(() => document.activeElement.id), 'shape-star');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'message');
      await page.keyboard.press('Shift+Tab');
      const none = puzzleAnswer(page, (s) => s.shape === undefined);
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowLeft');
      assert.equal((await (await none).json()).mask, undefined);
      assert.equal(await page.isChecked('#shape-none'), true);
    });
  }

  if (!byKeyboard) {
    await step('the letters: marks kept and a language\'s fill are sent only when chosen, and kept in the address', async () => {
      assert.equal(await page.textContent('label[for=letters]'), 'Letters with marks');
      assert.equal(await page.textContent('label[for=fillLetters]'), 'Fill letters');
      assert.deepEqual(await page.locator('#letters option').allTextContents(),
        ['Fold to A to Z (É as E)', 'Keep as written (Ñ, É, ß)']);
      assert.deepEqual(await page.locator('#fillLetters option').allTextContents(), ['As the list\'s letters', 'English',
        'Español', 'Français', 'Deutsch', 'Italiano', 'Português', 'Nederlands', 'Ελληνικά', 'Русский', 'Українська',
        'Polski', 'Svenska']);
      for (const id of ['letters', 'fillLetters'])
        assert.notEqual(await page.textContent('#' + await page.getAttribute('#' + id, 'aria-describedby')), '', id);
      const sent = async (change) => {
        const asked = page.waitForRequest((r) => r.url().endsWith('/api/puzzle'));
        await change();
        const body = (await asked).postDataJSON();
        return [body.letters, body.fillLetters];
      };
      assert.deepEqual(await sent(() => page.selectOption('#letters', 'keep')), ['keep', undefined]);
      assert.deepEqual(await sent(() => page.selectOption('#fillLetters', 'el')), ['keep', 'el']);
      assert.match(page.url(), /letters=keep&fillLetters=el/);
      const tab = await context.newPage();
      const again = tab.waitForRequest((r) => r.url().endsWith('/api/puzzle'));
      await tab.goto(page.url());
      const body = (await again).postDataJSON();
      assert.deepEqual([body.letters, body.fillLetters], ['keep', 'el']);
      assert.equal(await tab.inputValue('#fillLetters'), 'el');
      await tab.close();
      assert.deepEqual(await sent(() => page.selectOption('#letters', 'fold')), [undefined, 'el']);
      const back = puzzleAnswer(page, (s) => s.fillLetters === undefined && s.letters === undefined);
      await page.selectOption('#fillLetters', 'list');
      assert.equal((await back).status(), 200);
    });
  }

  await step("the program's own puzzle: classic is sent, and its first word runs along the bottom row" + how, async () => {
    const answered = puzzleAnswer(page, (s) => s.classic === true);
    if (byKeyboard) {
      await tabTo(page, 'classic');
      await page.keyboard.press('Space');
    } else {
      await page.check('#classic');
    }
    const response = await answered;
    assert.equal(response.status(), 200);
    const classic = await response.json();
    checkWordsRead(classic);
    // The program's first word: along the bottom, ending at the right edge.
    const alongBottom = classic.words.filter((w) => w.cells.every(([, row]) => row === classic.rows) &&
      w.cells[w.cells.length - 1][0] === classic.cols && w.direction === 'right');
    assert.equal(alongBottom.length, 1, JSON.stringify(classic.words));
    assert.match(page.url(), /classic=1/);
  });

  await page.close();
}

let server, started;
try {
  started = await startServer(program, work);
  server = started.server;
  // The refusals of a bad entry, of a bad number of searches and of a message that does not fit.
  const { context, pageErrors, close } = await startBrowser(/status of (400|422)/);
  await journey(context, started.url, false);
  await journey(context, started.url, true);
  await step('no script error and no blocked resource on the page', async () => assert.deepEqual(pageErrors, []));
  await close();

  await step('a second server on the same address is refused (status 3)', async () => {
    const address = started.url.replace(/^http:\/\/|\/$/g, '');
    let status = 0, message = '';
    try {
      execFileSync(program, ['serve', '--listen', address], { cwd: work, stdio: ['ignore', 'pipe', 'pipe'], timeout: 10000 });
    } catch (e) {
      status = e.status;
      message = String(e.stderr);
    }
    assert.equal(status, 3);
    assert.match(message, /cannot listen on http:\/\/127\.0\.0\.1:\d+\/: the address is in use/);
  });

  await step('SIGTERM lets a search in flight answer, then ends the server with status 0; one access line per request', async () => {
    // A class set of 100 puzzles of 150 made-up words: most of a second of work. Without the default
    // list: so many words spell its short ones across their placed letters in nearly every grid.
    const words = madeUpWords(150);
    const inFlight = fetch(started.url + 'api/pdf', { method: 'POST', body: JSON.stringify({ words: words.join('\n'), seed: 1, count: 100, defaultAvoid: false }) });
    await new Promise((resolve) => setTimeout(resolve, 200));
    const ended = new Promise((resolve) => server.on('exit', (code, signal) => resolve({ code, signal })));
    server.kill('SIGTERM');
    const answer = await inFlight;
    assert.equal(answer.status, 200);
    assert.equal(answer.headers.get('content-type'), 'application/pdf');
    await assert.rejects(fetch(started.url), 'the server still takes connections');
    const timer = new Promise((_, reject) => setTimeout(() => reject(new Error('still running after 6 s')), 6000));
    assert.deepEqual(await Promise.race([ended, timer]), { code: 0, signal: null });
    const lines = server.log.trim().split('\n');
    assert.ok(lines.length >= 10, server.log);
    for (const line of lines)
      assert.match(line, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ (GET|POST) \/\S* \d{3} \d+ ms$/);
    assert.ok(lines.some((l) => / POST \/api\/puzzle 400 /.test(l)));
  });
} catch (e) {
  failedToRun(e);
} finally {
  if (server && server.exitCode === null) server.kill('SIGKILL');
  rmSync(work, { recursive: true, force: true });
}
report();
