// The pupils' side of `qx_grid serve` in chromium: the teacher's page
// shares its puzzle as a link; the link opens the puzzle to solve. The
// puzzle is solved with the mouse (dragging some words, clicking the first
// and last letters of others), then with the keyboard alone, then once
// more offline; wrong marks are cleared, damaged links say so, the link
// of a 40 x 40 grid of 150 words stays short, a heart with a secret
// message is solved on its own cells and its message checked, a Greek and
// a Spanish grid are solved by their own letters, and the codec keeps
// every kind of entry and of grid, reads the links shared before shapes
// and before other letters, and refuses every cut of a link.
//
//   node solve_journey.mjs path/to/qx_grid [screenshot-folder]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import assert from 'node:assert/strict';
import { failedToRun, madeUpWords, puzzleAnswer, report, startBrowser, startServer, step } from './harness.mjs';

const program = resolve(process.argv[2]);
const screenshots = process.argv[3];
const WORDS = ['LION', 'TIGER', 'BEAR', 'WOLF', 'FOX', 'DEER', 'OWL', 'HAWK', 'EAGLE', 'MOOSE'];
const work = mkdtempSync(join(tmpdir(), 'qx-solve-'));

// The teacher's page with `words` and the settings in `extra`: the puzzle
// made, and the share link the page gives for it.
async function shared(context, url, words, extra = {}) {
  const page = await context.newPage();
  const q = new URLSearchParams(Object.assign({ words: words.join('\n'), title: 'Animals', seed: '11' }, extra));
  const answered = puzzleAnswer(page);
  await page.goto(url + '?' + q);
  const puzzle = await (await answered).json();
  await page.waitForFunction(() => !document.getElementById('sheet').hidden);
  await page.click('#share');
  assert.equal(await page.getAttribute('#share', 'aria-expanded'), 'true');
  const link = await page.inputValue('#share-link');
  return { page, puzzle, link };
}

function cell(page, [col, row]) {
  return page.locator(`#grid [role=row]:nth-child(${row}) [role=gridcell]:nth-child(${col})`);
}

async function centre(page, at) {
  const box = await cell(page, at).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

async function drag(page, from, to) {
  const [x0, y0] = await centre(page, from);
  const [x1, y1] = await centre(page, to);
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  await page.mouse.move(x1, y1, { steps: 8 });
  await page.mouse.up();
}

async function clickBoth(page, from, to) {
  await cell(page, from).click();
  await cell(page, to).click();
}

// The arrow keys from the focused cell to `to`, then Space or Enter.
async function keysTo(page, to, mark) {
  const at = await page.evaluate(() => [Number(document.activeElement.dataset.col) + 1, Number(document.activeElement.dataset.row) + 1]);
  for (let c = at[0]; c !== to[0]; c += Math.sign(to[0] - c)) await page.keyboard.press(to[0] > c ? 'ArrowRight' : 'ArrowLeft');
  for (let r = at[1]; r !== to[1]; r += Math.sign(to[1] - r)) await page.keyboard.press(to[1] > r ? 'ArrowDown' : 'ArrowUp');
  await page.keyboard.press(mark);
}

// Whether the focused element shows a ring of at least 2 px.
function focusRing(page) {
  return page.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2;
  });
}

// What the page shows of the words found: struck through in the list, a
// ring in the grid for each, the cells described by their word, the count.
async function shownFound(page) {
  return page.evaluate(() => ({
    struck: [...document.querySelectorAll('#words li')].filter((li) =>
      getComputedStyle(li.querySelector('.word')).textDecorationLine.includes('line-through')).map((li) => li.querySelector('.word').textContent),
    rings: document.querySelectorAll('#marks .ring:not(.wrong)').length,
    left: document.getElementById('left').textContent,
    said: document.getElementById('said').textContent,
  }));
}

// Marks every word in turn by `mark`, checking after each what the page shows.
async function solveAll(page, puzzle, mark, each = async () => {}) {
  const n = puzzle.words.length;
  for (let i = 0; i < n; i++) {
    const w = puzzle.words[i];
    await mark(page, w.cells[0], w.cells[w.cells.length - 1], i);
    const shown = await shownFound(page);
    assert.deepEqual(shown.struck, puzzle.words.slice(0, i + 1).map((x) => x.word), JSON.stringify(shown));
    assert.equal(shown.rings, i + 1);
    const described = await cell(page, w.cells[1]).getAttribute('aria-describedby');
    const item = await page.locator('#words li', { hasText: w.word }).first().getAttribute('id');
    assert.ok(described.split(' ').includes(item), w.word + "'s cells are not described by its entry");
    if (i + 1 < n) {
      assert.equal(shown.left, `${n - i - 1} of ${n} words left`);
      assert.equal(shown.said, `${w.word} found. ${n - i - 1} of ${n} words left.`);
    } else {
      assert.equal(shown.left, `All ${n} words found. Well done!`);
      assert.equal(shown.said, `${w.word} found. You found all ${n} words. Well done!` +
        (puzzle.message ? ' Now the secret message: the letters left over spell it.' : ''));
    }
    await each(i);
  }
}

async function solving(context, url) {
  const { page: teacher, puzzle, link } = await shared(context, url, WORDS);
  let pupil;

  await step('the share link opens the puzzle: its title, every letter of the grid and the words to find', async () => {
    assert.match(link, new RegExp('^' + url + 'solve\\.html#[A-Za-z0-9_-]+$'));
    assert.equal(await teacher.textContent('#share-size'), `The link has ${link.length} characters. ` +
      'It follows the puzzle on show: share it again after a change.');
    assert.equal(await teacher.getAttribute('#open-link', 'href'), link);
    if (screenshots) {
      await teacher.screenshot({ path: join(screenshots, 'share-1280x800.png') });
      await teacher.setViewportSize({ width: 390, height: 844 });
      await teacher.locator('#share-box').scrollIntoViewIfNeeded();
      await teacher.screenshot({ path: join(screenshots, 'share-390x844.png') });
      await teacher.setViewportSize({ width: 1280, height: 800 });
    }
    pupil = await context.newPage();
    await pupil.goto(link);
    assert.equal(await pupil.textContent('h1'), 'Animals');
    assert.equal(await pupil.title(), 'Animals');
    const letters = await pupil.evaluate(() => [...document.querySelectorAll('#grid [role=row]')]
      .map((row) => [...row.querySelectorAll('[role=gridcell]')].map((c) => c.textContent).join('')));
    assert.deepEqual(letters, puzzle.grid);
    assert.deepEqual(await pupil.locator('#words li .word').allTextContents(), puzzle.words.map((w) => w.word));
    assert.equal(await pupil.textContent('#left'), '10 of 10 words left');
    if (screenshots) {
      await pupil.screenshot({ path: join(screenshots, 'solve-start-1280x800.png') });
      await pupil.setViewportSize({ width: 390, height: 844 });
      await pupil.screenshot({ path: join(screenshots, 'solve-start-390x844.png'), fullPage: true });
      await pupil.setViewportSize({ width: 1280, height: 800 });
    }
  });

  await step('Copy puts the link on the clipboard', async () => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    await teacher.click('#copy-link');
    await teacher.waitForFunction(() => document.getElementById('share-message').textContent !== '');
    assert.equal(await teacher.textContent('#share-message'), 'Copied the link: paste it where your pupils will find it.');
    assert.equal(await teacher.evaluate(() => navigator.clipboard.readText()), link);
  });

  await step('the grid is an ARIA grid: rows of labelled cells, one in the Tab order, a live region', async () => {
    const aria = await pupil.evaluate(() => {
      const grid = document.getElementById('grid');
      const cells = [...grid.querySelectorAll('[role=gridcell]')];
      return {
        role: grid.getAttribute('role'),
        labelled: document.getElementById(grid.getAttribute('aria-labelledby')).textContent,
        rows: grid.querySelectorAll(':scope > [role=row]').length,
        cells: cells.length,
        tabbable: cells.filter((c) => c.tabIndex === 0).length,
        first: cells[0].getAttribute('aria-label'),
        selected: cells.filter((c) => c.getAttribute('aria-selected') !== 'false').length,
        live: document.getElementById('said').getAttribute('aria-live'),
      };
    });
    assert.deepEqual(aria, {
      role: 'grid', labelled: 'Animals', rows: puzzle.rows, cells: puzzle.rows * puzzle.cols, tabbable: 1,
      first: 'Row 1, column 1: ' + puzzle.grid[0][0], selected: 0, live: 'polite',
    });
    const cellSide = (await cell(pupil, [1, 1]).boundingBox()).width;
    assert.ok(cellSide >= 24, 'a cell is ' + cellSide + ' px wide at 1280 x 800');
  });

  await step('wrong marks are cleared with a word: not straight, not a word, a word backwards', async () => {
    const w = puzzle.words.find((x) => x.cells.length >= 4);
    const [first, second] = w.cells;
    const last = w.cells[w.cells.length - 1];
    // A knight's move from the first letter is on no straight line.
    const crooked = [first[0] + (first[0] + 2 <= puzzle.cols ? 2 : -2), first[1] + (first[1] + 1 <= puzzle.rows ? 1 : -1)];
    await clickBoth(pupil, first, crooked);
    assert.equal(await pupil.textContent('#said'), 'Words run in straight lines: across, down or corner to corner. Try again.');
    await clickBoth(pupil, last, first);
    assert.equal(await pupil.textContent('#said'), 'Nearly: that word reads the other way. Mark it from its first letter.');
    assert.equal(await pupil.locator('#marks .wrong').count(), 1);
    await pupil.waitForFunction(() => document.querySelectorAll('#marks .wrong').length === 0);
    await clickBoth(pupil, first, second);
    assert.equal(await pupil.textContent('#said'), 'Not a word of the list. Try again.');
    // A first letter clicked twice lets the mark go.
    await clickBoth(pupil, first, first);
    assert.equal(await pupil.textContent('#said'), 'Mark let go.');
    const shown = await shownFound(pupil);
    assert.deepEqual([shown.struck, shown.rings, shown.left], [[], 0, '10 of 10 words left']);
    assert.equal(await pupil.locator('#grid [aria-selected=true]').count(), 0);
  });

  await step('solved with the mouse: half the words dragged, half clicked first and last', async () => {
    await solveAll(pupil, puzzle, (page, from, to, i) => (i % 2 === 0 ? drag(page, from, to) : clickBoth(page, from, to)),
      async (i) => {
        if (i === 4 && screenshots) {
          await pupil.setViewportSize({ width: 390, height: 844 });
          await pupil.screenshot({ path: join(screenshots, 'solve-half-390x844.png'), fullPage: true });
          await pupil.setViewportSize({ width: 1280, height: 800 });
        }
      });
    const w = puzzle.words[0];
    await drag(pupil, w.cells[0], w.cells[w.cells.length - 1]);
    assert.equal(await pupil.textContent('#said'), `You have found ${w.word} already.`);
    assert.equal(await pupil.locator('#marks .wrong').count(), 0);
    assert.equal(await focusRing(pupil), false, 'a clicked cell shows the focus ring');
    assert.equal(await pupil.evaluate(() => document.body.classList.contains('finished')), true);
    if (screenshots) {
      await pupil.screenshot({ path: join(screenshots, 'solve-finished-1280x800.png') });
      await pupil.setViewportSize({ width: 390, height: 844 });
      await pupil.screenshot({ path: join(screenshots, 'solve-finished-390x844.png'), fullPage: true });
    }
    await pupil.close();
  });

  await step('solved with the keyboard alone: Tab into the grid, arrows, Space and Enter; Escape lets a mark go', async () => {
    const page = await context.newPage();
    await page.goto(link);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Row 1, column 1: ' + puzzle.grid[0][0]);
    assert.equal(await focusRing(page), true, 'the focused cell shows no ring');
    await page.keyboard.press('Space');
    assert.equal(await page.locator('#grid [aria-selected=true]').count(), 1);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.locator('#grid [aria-selected=true]').count(), 3);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#grid [aria-selected=true]').count(), 0);
    assert.equal(await page.textContent('#said'), 'Mark let go.');
    await solveAll(page, puzzle, async (p, from, to, i) => {
      await keysTo(p, from, i % 2 === 0 ? 'Space' : 'Enter');
      assert.equal(await p.getAttribute('#grid [aria-selected=true]', 'aria-label'),
        `Row ${from[1]}, column ${from[0]}: ${puzzle.grid[from[1] - 1][from[0] - 1]}`);
      await keysTo(p, to, i % 2 === 0 ? 'Enter' : 'Space');
    });
    // Tab leaves the grid in one step: only one cell takes the focus.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.closest('#grid')), null);
    await page.close();
  });

  await step('offline once loaded: no request goes out, and the puzzle is solved all the same', async () => {
    const page = await context.newPage();
    await page.goto(link, { waitUntil: 'load' });
    const asked = [];
    page.on('request', (r) => asked.push(r.url()));
    await context.setOffline(true);
    try {
      await solveAll(page, puzzle, clickBoth);
      // A link pasted into the same tab is read from its fragment alone: none, then the puzzle afresh.
      await page.evaluate(() => { location.hash = '#'; });
      await page.waitForFunction(() => !document.getElementById('fault').hidden);
      await page.evaluate((hash) => { location.hash = hash; }, new URL(link).hash);
      await page.waitForFunction(() => document.getElementById('fault').hidden);
      assert.equal(await page.textContent('#left'), '10 of 10 words left');
    } finally {
      await context.setOffline(false);
    }
    assert.deepEqual(asked, []);
    await page.close();
  });

  await step('a damaged or cut link says so, and shows no grid', async () => {
    const code = new URL(link).hash.slice(1);
    const damaged = 'This link is damaged or cut short, so the puzzle cannot be read from it. Ask for the whole link again.';
    const cases = [
      [code.slice(0, Math.floor(code.length / 2)), damaged],
      [code.slice(0, -1), damaged],
      [code.slice(0, 20) + (code[20] === 'A' ? 'B' : 'A') + code.slice(21), damaged],
      [code + 'A', damaged],
      ['not*a*puzzle', damaged],
      ['', 'This link holds no puzzle. Ask for the whole link: the puzzle travels in the part after the "#".'],
    ];
    const page = await context.newPage();
    for (const [fragment, message] of cases) {
      await page.goto(url + 'solve.html#' + fragment);
      await page.reload();
      assert.equal(await page.textContent('#fault'), message, fragment);
      assert.equal(await page.isVisible('#fault'), true);
      assert.equal(await page.isVisible('#grid'), false);
    }
    if (screenshots) await page.screenshot({ path: join(screenshots, 'solve-damaged-1280x800.png') });
    await page.close();
  });

  await step('the link follows the puzzle on show, in lowercase where the sheet is', async () => {
    const answered = puzzleAnswer(teacher, (s) => s.lowercase === true);
    await teacher.check('#lowercase');
    const lower = await (await answered).json();
    await teacher.waitForFunction((old) => document.getElementById('share-link').value !== old, link);
    const page = await context.newPage();
    await page.goto(await teacher.inputValue('#share-link'));
    assert.equal(await cell(page, [1, 1]).textContent(), lower.grid[0][0].toLowerCase());
    assert.deepEqual(await page.locator('#words li .word').allTextContents(), lower.words.map((w) => w.word.toLowerCase()));
    await page.close();
    await teacher.close();
  });
}

async function shapedPuzzle(context, url) {
  await step('a heart with a secret message: only its cells are drawn and marked, and the message is checked once all are found', async () => {
    const { page: teacher, puzzle, link } = await shared(context, url, WORDS, { shape: 'heart', message: 'Well done!' });
    await teacher.close();
    assert.ok(puzzle.mask && puzzle.message, 'the teacher\'s puzzle has no shape or no message');
    const page = await context.newPage();
    await page.goto(link);
    const shown = await page.evaluate(() => [...document.querySelectorAll('#grid [role=row]')]
      .map((row) => [...row.querySelectorAll('[role=gridcell]')].map((c) => (c.classList.contains('void') ? ' ' : c.textContent)).join('')));
    assert.deepEqual(shown, puzzle.grid);  // a blank where the mask has no cell
    const outside = await page.locator('#grid .void').count();
    assert.equal(outside, puzzle.mask.join('').split('.').length - 1);
    assert.equal(await page.locator('#grid .void[tabindex]').count(), 0);
    assert.equal(await page.textContent('#secret-about'), 'The letters no word uses, read row by row from the top left, ' +
      'spell a secret message of 8 letters. Find every word, then write it here.');

    const r = puzzle.mask.findIndex((row) => /#\.+#/.test(row));
    assert.ok(r >= 0, 'the heart has no row with a gap');
    const gap = /#(\.+)#/.exec(puzzle.mask[r]);

    // The keys: Tab to the first cell of the shape, and the arrows step over the gap.
    await page.keyboard.press('Tab');
    const first = puzzle.mask[0].indexOf('#');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
      `Row 1, column ${first + 1}: ${puzzle.grid[0][first]}`);
    await keysTo(page, [gap.index + 1, r + 1], 'Escape');
    await page.keyboard.press('ArrowRight');
    const over = gap.index + gap[1].length + 1;
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
      `Row ${r + 1}, column ${over + 1}: ${puzzle.grid[r][over]}`);

    // A click outside the shape marks nothing; a line across a gap in it finds nothing.
    await page.mouse.click(...await centre(page, [gap.index + 2, r + 1]));
    assert.equal(await page.locator('#grid [aria-selected=true]').count(), 0);
    await clickBoth(page, [gap.index + 1, r + 1], [gap.index + gap[1].length + 2, r + 1]);
    assert.equal(await page.textContent('#said'), 'Words run only through the letters of the shape. Try again.');

    await page.fill('#secret-typed', 'well done');
    await page.click('#secret-form button');
    assert.equal(await page.textContent('#secret-said'), 'Find every word first: the letters left over then spell it.');
    await solveAll(page, puzzle, (p, from, to, i) => (i % 2 === 0 ? drag(p, from, to) : clickBoth(p, from, to)));
    await page.fill('#secret-typed', 'Well gone');
    await page.keyboard.press('Enter');
    assert.equal(await page.textContent('#secret-said'), 'Not quite: read the letters left over row by row, from the top left.');
    assert.equal(await page.getAttribute('#secret-typed', 'aria-invalid'), 'true');
    await page.fill('#secret-typed', 'Well done!');
    await page.keyboard.press('Enter');
    assert.equal(await page.textContent('#secret-said'), 'Yes! That is the secret message. Well done!');
    if (screenshots) {
      await page.screenshot({ path: join(screenshots, 'solve-shaped-1280x800.png') });
      await page.setViewportSize({ width: 390, height: 844 });
      await page.screenshot({ path: join(screenshots, 'solve-shaped-390x844.png'), fullPage: true });
    }
    await page.close();
  });
}

async function bigPuzzle(context, url) {
  await step('a 40 x 40 grid of 150 words: the link stays short and opens the whole puzzle', async () => {
    const { page: teacher, puzzle, link } = await shared(context, url, madeUpWords(150),
      { size: '40x40', defaultAvoid: '0', title: 'Big one' });
    const n = puzzle.words.length;
    assert.ok(n >= 140, n + ' words listed');  // a made-up word inside another is left out
    console.log(`        the link of a 40 x 40 grid of ${n} words: ${link.length} characters`);
    assert.ok(link.length <= 2600, 'the link has ' + link.length + ' characters');
    const page = await context.newPage();
    await page.goto(link);
    assert.equal(await page.locator('#grid [role=gridcell]').count(), 1600);
    assert.equal(await page.textContent('#left'), `${n} of ${n} words left`);
    const w = puzzle.words[n - 1];
    await drag(page, w.cells[0], w.cells[w.cells.length - 1]);
    assert.equal(await page.textContent('#left'), `${n - 1} of ${n} words left`);
    if (screenshots) await page.screenshot({ path: join(screenshots, 'solve-big-1280x800.png') });
    await page.close();
    // Too large for half a page: said in the page's words.
    await teacher.selectOption('#perPage', '2');
    const refused = teacher.waitForResponse((r) => r.url().endsWith('/api/pdf'));
    await teacher.click('#get-pdf');
    assert.equal((await refused).status(), 400);
    await teacher.waitForFunction(() => document.getElementById('download-message').textContent.startsWith('Puzzle'));
    assert.equal(await teacher.textContent('#download-message'), 'Puzzle 1 does not fit half a page at a legible size; ' +
      'with one sheet on a page, each has a page of its own.');
    await teacher.close();
  });
}

// Puzzles made by hand in the answer's form, each word laid from its first
// cell in steps of [columns, rows]: a Greek grid, one word shown with a mark
// its grid letters drop, and a Spanish one of Ñ, Ü, Ç and ß.
function laid(word, [col, row], [dc, dr], letters = word) {
  return { word, letters, cells: [...letters].map((_, i) => [col + i * dc, row + i * dr]) };
}

const LETTER_PUZZLES = [{
  title: 'Ζώα', cols: 6, rows: 6,
  grid: ['ΣΚΥΛΟΣ', 'ΓΨΕΝΔΩ', 'ΑΒΑΖΗΘ', 'ΤΜΞΡΠΦ', 'ΑΧΕΗΙΝ', 'ΩΣΟΚΥΛ'],
  words: [laid('ΣΚΥΛΟΣ', [1, 1], [1, 0]), laid('ΓΆΤΑ', [1, 2], [0, 1], 'ΓΑΤΑ'), laid('ΨΑΡΙ', [2, 2], [1, 1]),
    laid('ΛΥΚΟΣ', [6, 6], [-1, 0])],
}, {
  title: 'Comida', cols: 8, rows: 4,
  grid: ['JALAPEÑO', 'NIÑOBCDA', 'TRESÜÇßÑ', 'GHKMVWYO'],
  words: [laid('JALAPEÑO', [1, 1], [1, 0]), laid('NIÑO', [1, 2], [1, 0]), laid('TRES', [1, 3], [1, 0]),
    laid('AÑO', [8, 2], [0, 1])],
}];

// The share link of a hand-made puzzle, from the page's own encoder.
async function linkOf(page, url, puzzle, lowercase = false) {
  const code = await page.evaluate(async ({ title, cols, rows, grid, words, lowercase }) => {
    const { encodePuzzle } = await import('/puzzle_link.js');
    return encodePuzzle({ title, cols, rows, lowercase, grid, words: words.map((w) => ({ shown: w.word, letters: w.letters })), message: 0 });
  }, Object.assign({ lowercase }, puzzle));
  return url + 'solve.html#' + code;
}

function shownCells(page) {
  return page.evaluate(() => [...document.querySelectorAll('#grid [role=row]')].map((row) =>
    [...row.querySelectorAll('[role=gridcell]')].map((c) => [c.textContent, c.getAttribute('aria-label')])));
}

async function otherLetters(context, url) {
  const page = await context.newPage();
  await page.goto(url + 'solve.html#');
  for (const puzzle of LETTER_PUZZLES) {
    await step(`a grid of ${puzzle.grid[0]}: every cell shows and names its letter, solved by mouse and by the keys`, async () => {
      const link = await linkOf(page, url, puzzle);
      const solver = await context.newPage();
      await solver.goto(link);
      assert.equal(await solver.textContent('h1'), puzzle.title);
      assert.deepEqual(await shownCells(solver), puzzle.grid.map((line, r) => [...line].map((letter, c) =>
        [letter, `Row ${r + 1}, column ${c + 1}: ${letter}`])));
      assert.deepEqual(await solver.locator('#words li .word').allTextContents(), puzzle.words.map((w) => w.word));
      await solveAll(solver, puzzle, (p, from, to, i) => (i % 2 === 0 ? drag(p, from, to) : clickBoth(p, from, to)));
      await solver.goto('about:blank');
      await solver.goto(link);
      await solver.keyboard.press('Tab');
      await solveAll(solver, puzzle, async (p, from, to) => {
        await keysTo(p, from, 'Space');
        assert.equal(await p.getAttribute('#grid [aria-selected=true]', 'aria-label'),
          `Row ${from[1]}, column ${from[0]}: ${[...puzzle.grid[from[1] - 1]][from[0] - 1]}`);
        await keysTo(p, to, 'Enter');
      });
      await solver.close();
    });
  }

  await step('in lowercase a cell shows its own small letter: Σ as σ, not ς; ß stays ß; a word ends in ς', async () => {
    const [greek, spanish] = LETTER_PUZZLES;
    const solver = await context.newPage();
    await solver.goto(await linkOf(page, url, greek, true));
    assert.deepEqual((await shownCells(solver))[0].map(([shown]) => shown).join(''), 'σκυλοσ');
    assert.equal(await cell(solver, [1, 1]).getAttribute('aria-label'), 'Row 1, column 1: Σ');
    assert.deepEqual(await solver.locator('#words li .word').allTextContents(), ['σκυλος', 'γάτα', 'ψαρι', 'λυκος']);
    await clickBoth(solver, [1, 1], [6, 1]);
    assert.equal(await solver.textContent('#said'), 'σκυλος found. 3 of 4 words left.');
    await solver.goto(await linkOf(page, url, spanish, true));
    assert.deepEqual((await shownCells(solver))[2].map(([shown]) => shown).join(''), 'tresüçßñ');
    await solver.close();
  });
  await page.close();
}

// The codec itself, in the page's own module: every kind of entry and title
// comes back as it went, and every cut or changed character of a link is
// refused as damaged, never read as another puzzle.
async function codec(context, url) {
  await step('the link keeps blanks, hyphens, apostrophes, full stops, folded letters, a shape and a message, and refuses every cut', async () => {
    const page = await context.newPage();
    await page.goto(url + 'solve.html#');
    const results = await page.evaluate(async () => {
      const { encodePuzzle, decodePuzzle, LinkFault } = await import('/puzzle_link.js');
      const puzzles = [{
        title: 'Ça va ’s «quiz»', cols: 9, rows: 5, lowercase: true,
        grid: ['NEWYORKAB', 'ICECREAMC', 'ONEILSTIV', 'CAFESTRAS', 'ESSEXYZQW'],
        words: [{ shown: 'NEW YORK', letters: 'NEWYORK' }, { shown: 'ICE-CREAM', letters: 'ICECREAM' },
          { shown: "O'NEIL", letters: 'ONEIL' }, { shown: 'ST. IV', letters: 'STIV' }, { shown: 'CAFÉ', letters: 'CAFE' },
          { shown: 'ÉSSEX', letters: 'ESSEX' }],
        message: 0,
      }, {
        title: 'Diamond', cols: 5, rows: 5, lowercase: false,
        grid: ['  O  ', ' HOP ', 'CATSX', ' WIN ', '  E  '],
        words: [{ shown: 'CATS', letters: 'CATS' }, { shown: 'HOP', letters: 'HOP' }, { shown: 'WIN', letters: 'WIN' }],
        message: 3,
      }, {
        title: 'Ζώα', cols: 6, rows: 2, lowercase: false, grid: ['ΣΚΥΛΟΣ', 'ΓΑΤΑЙЖ'],
        words: [{ shown: 'ΣΚΥΛΟΣ', letters: 'ΣΚΥΛΟΣ' }, { shown: 'ΓΆΤΑ', letters: 'ΓΑΤΑ' }],
        message: 0,
      }, {
        title: 'Mezcla', cols: 8, rows: 3, lowercase: true,
        // 𝔸, two UTF-16 units, is one cell and one letter all the same.
        grid: ['JALAPEÑO', ' CAFE ß ', 'ELNIÑOX𝔸'],
        words: [{ shown: 'JALAPEÑO', letters: 'JALAPEÑO' }, { shown: 'CAFÉ', letters: 'CAFE' },
          { shown: 'EL NIÑO', letters: 'ELNIÑO' }, { shown: 'JALAPEÑO-𝔹', letters: 'ALAPEÑO' }, { shown: '𝔸X', letters: '𝔸X' }],
        message: 2,
      }, {
        title: 'Folded', cols: 8, rows: 1, lowercase: false, grid: ['JALAPENO'],
        words: [{ shown: 'JALAPEÑO', letters: 'JALAPENO' }],
        message: 0,
      }];
      return puzzles.map((puzzle) => {
      const code = encodePuzzle(puzzle);
      const back = decodePuzzle('#' + code);
      const refused = (fragment) => { try { decodePuzzle(fragment); return false; } catch (e) { return e instanceof LinkFault; } };
      const cuts = Array.from({ length: code.length }, (_, n) => code.slice(0, n)).filter((cut) => !refused(cut));
      const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
      const changed = [];
      for (let i = 0; i < code.length; i++) {
        const other = alphabet[(alphabet.indexOf(code[i]) + 17) % 64];
        const fragment = code.slice(0, i) + other + code.slice(i + 1);
        if (!refused(fragment)) changed.push(i);
      }
      const form = atob(code.slice(0, 2).replace(/-/g, '+').replace(/_/g, '/') + '==').charCodeAt(0);
      return { same: JSON.stringify(back) === JSON.stringify(puzzle), back, cuts, changed, form };
      });
    });
    // A grid of A to Z alone keeps the second form; one of other letters carries its alphabet.
    assert.deepEqual(results.map((r) => r.form), [2, 2, 3, 3, 2]);
    for (const result of results) {
      assert.ok(result.same, JSON.stringify(result.back));
      assert.deepEqual(result.cuts, []);
      assert.deepEqual(result.changed, []);
    }
    await page.close();
  });

  await step('a link of a shaped grid of A to Z, with a message, reads as written and is written again byte for byte', async () => {
    const page = await context.newPage();
    await page.goto(url + 'solve.html#');
    // Written by the second form, before grids of other letters.
    const code = 'AhBMjvuIAGDYcOwkDswuO54gTleyGkAGECcvz-ANZ_zuf9biG_BRoAbl';
    const [back, again] = await page.evaluate(async (code) => {
      const { encodePuzzle, decodePuzzle } = await import('/puzzle_link.js');
      const puzzle = decodePuzzle(code);
      return [puzzle, encodePuzzle(puzzle)];
    }, code);
    assert.deepEqual(back, {
      title: 'Ça va', cols: 5, rows: 5, lowercase: true, grid: ['  O  ', ' HOP ', 'CATSX', ' WIN ', '  E  '],
      words: [{ shown: 'CATS', letters: 'CATS' }, { shown: 'HÖP', letters: 'HOP' }, { shown: "W'IN", letters: 'WIN' }],
      message: 3,
    });
    assert.equal(again, code);
    await page.close();
  });

  await step('a link of a square grid shared before shapes and messages opens as it did', async () => {
    const page = await context.newPage();
    // Written by the first form of the link: a 4 x 3 grid of CAT, OWL and DOG.
    await page.goto(url + 'solve.html#AQwgQntjIQNjS3NYgTk6y7jcbIAwgT-dZfw3G-D3d_t_');
    assert.equal(await page.textContent('h1'), 'Old link');
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#grid [role=row]')]
      .map((row) => [...row.querySelectorAll('[role=gridcell]')].map((c) => c.textContent).join(''))), ['CATS', 'OWLX', 'DOGZ']);
    assert.deepEqual(await page.locator('#words li .word').allTextContents(), ['CAT', 'OWL', 'DOG']);
    assert.equal(await page.locator('#grid .void').count(), 0);
    assert.equal(await page.isVisible('#secret'), false);
    await drag(page, [1, 3], [3, 3]);
    assert.equal(await page.textContent('#left'), '2 of 3 words left');
    await page.close();
  });
}

let server;
try {
  const started = await startServer(program, work);
  server = started.server;
  // The PDF refused for half a page.
  const { context, pageErrors, close } = await startBrowser(/status of 400/);
  await solving(context, started.url);
  await shapedPuzzle(context, started.url);
  await bigPuzzle(context, started.url);
  await otherLetters(context, started.url);
  await codec(context, started.url);
  await step('no script error and no blocked resource on the pages', async () => assert.deepEqual(pageErrors, []));
  await close();
} catch (e) {
  failedToRun(e);
} finally {
  if (server && server.exitCode === null) server.kill('SIGKILL');
  rmSync(work, { recursive: true, force: true });
}
report();
