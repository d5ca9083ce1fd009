// The page of qx_grid serve: the settings go to the API as JSON after a
// short pause in the typing; the sheet's SVG comes back and is shown. The
// page's address always carries the settings and the seed, so a copied
// link makes the same puzzle again (a mask of one's own in its fragment,
// which no request carries). The make's notes (duplicates, folded letters,
// words left out) are shown beside the words. The shape picker draws the
// built-in shapes from the server's own masks. A share link holds the
// puzzle on show for pupils to solve on screen.
import { encodePuzzle, NO_CELL } from '/puzzle_link.js';

// Short enough that the sheet follows the typing within 300 ms (the
// server's answer takes most of that), long enough that a word typed at
// speed asks for one puzzle.
const PAUSE_MS = 100;
const MOST_SEED = 4294967295;
// A PNG of one's own is drawn this many pixels on its longer side at most
// before it is read as cells: finer than any grid's cells, and its text
// well inside a request.
const OWN_MOST_SIDE = 200;
// The most characters of a mask's text the page sends: a request's body is
// at most 64 KiB, its settings and words besides.
const OWN_MOST_TEXT = 48000;

const $ = (id) => document.getElementById(id);
const controls = {
  title: $('title'), words: $('words'), avoid: $('avoid'), defaultAvoid: $('defaultAvoid'),
  allowCopies: $('allowCopies'), keepContained: $('keepContained'), level: $('level'), byDirection: $('byDirection'),
  fill: $('fill'), size: $('size'), classic: $('classic'), paper: $('paper'), lowercase: $('lowercase'),
  nameLine: $('nameLine'), hint: $('hint'), message: $('message'), messages: $('messages'),
  seed: $('seed'), tries: $('tries'), key: $('key'), count: $('count'), perPage: $('perPage'),
  letters: $('letters'), fillLetters: $('fillLetters'),
};
const checkboxes = ['defaultAvoid', 'allowCopies', 'keepContained', 'byDirection', 'classic', 'lowercase', 'nameLine', 'hint', 'key'];
// Settings that only the downloads use: a change needs no new preview.
const forDownloads = ['key', 'count', 'perPage', 'messages'];
// The eight direction boxes, in the API's order; right cannot be left out.
const directionBoxes = [...document.querySelectorAll('#directions input[type=checkbox]')];
const directionsGroup = $('directions');
// The directions of each level, as its select names them.
const levelDirections = {
  1: ['right', 'down'],
  2: ['right', 'down', 'down-right', 'up-right'],
  3: directionBoxes.map((box) => box.value),
};
const notesList = $('notes');
// The API's names of the settings, which a refusal may begin with.
const settingsNamed = new Set([...Object.keys(controls), 'directions', 'shape']);
// Where a refusal of a setting is said besides the status line: beside its field.
const saidBeside = { shape: $('shape-message'), message: $('message-said'), messages: $('messages-said') };
const shapePicker = { cards: $('shape-cards'), own: $('shape-own'), ownBox: $('own-shape'), file: $('shapeFile'),
  ownDrawing: $('own-drawing') };
// The word lists, each with the message beside it and what the status line says of a fault in it.
const lists = {
  words: { message: $('words-message'), fault: 'The word list has a fault; the sheet shows the last puzzle made.' },
  avoid: { message: $('avoid-message'), fault: 'The words to avoid have a fault; the sheet shows the last puzzle made.' },
};
const downloadMessage = $('download-message');
const statusLine = $('status');
const sheet = $('sheet');
const showKey = $('showKey');
const share = { button: $('share'), box: $('share-box'), link: $('share-link'), size: $('share-size'),
  open: $('open-link'), message: $('share-message') };

let latest = null;       // the last puzzle shown: its JSON, whether in lowercase, the addresses of its two pages
let asked = 0;           // requests sent; an answer to an older one is dropped
let inFlight = null;     // the preview's request on its way, dropped when a newer one goes
let pause = null;
let ownMask = null;      // the mask of one's own: its rows of # and .

// The shape chosen: "" for none, a built-in's name, or "own".
function chosenShape() {
  const chosen = document.querySelector('input[name=shape]:checked');
  return chosen ? chosen.value : '';
}

// The shape as the API takes it: a name, a mask's text, or none.
function shapeSetting() {
  const shape = chosenShape();
  if (shape !== 'own') return shape || undefined;
  return ownMask ? ownMask.join('\n') + '\n' : undefined;
}

function randomSeed() {
  const draw = new Uint32Array(1);
  crypto.getRandomValues(draw);
  return draw[0];
}

// The settings as the API takes them; `count` only for a class set.
function settings(extra = {}) {
  const s = {
    words: controls.words.value,
    defaultAvoid: controls.defaultAvoid.checked,
    title: controls.title.value,
    keepContained: controls.keepContained.checked,
    allowCopies: controls.allowCopies.checked,
    hint: controls.hint.checked,
    classic: controls.classic.checked,
    paper: controls.paper.value,
    lowercase: controls.lowercase.checked,
    nameLine: controls.nameLine.checked,
    seed: Number(controls.seed.value),
  };
  // The API takes a level or a list of directions, never both.
  if (controls.byDirection.checked) s.directions = chosenDirections();
  else s.level = Number(controls.level.value);
  // A fill that may spell a word twice avoids none: the list rests.
  if (!controls.allowCopies.checked && controls.avoid.value.trim() !== '') s.avoid = controls.avoid.value;
  if (controls.tries.value.trim() !== '') s.tries = Number(controls.tries.value);
  const size = controls.size.value.trim();
  // Neither: a square with room around the words.
  if (size) s.size = size;
  else if (controls.fill.value.trim() !== '') s.fill = Number(controls.fill.value);
  s.shape = shapeSetting();
  if (controls.message.value.trim() !== '') s.message = controls.message.value;
  // Folded letters and a fill of the list's letters are the API's own defaults.
  if (controls.letters.value === 'keep') s.letters = 'keep';
  if (controls.fillLetters.value !== 'list') s.fillLetters = controls.fillLetters.value;
  Object.assign(s, extra);
  // A message's grid is sized by the letters it leaves, not by a fill.
  if (s.message !== undefined || s.messages !== undefined) delete s.fill;
  return s;
}

// The message's letters as the grid holds them: accents left off, blanks and punctuation left out.
function messageLetters(text) {
  return [...text.normalize('NFD').replace(/\p{M}/gu, '').replace(/\P{L}/gu, '')];
}

function lettersText(n) {
  return n + (n === 1 ? ' letter' : ' letters');
}

function messageList() {
  return controls.messages.value.split('\n').map((line) => line.trim()).filter((line) => line && !line.startsWith('#'));
}

// The message's letters, and whether the fill rests for it.
function showMessage() {
  const letters = messageLetters(controls.message.value).length;
  controls.fill.disabled = controls.message.value.trim() !== '';
  say(saidBeside.message, letters > 0 ? lettersText(letters) + ' for the grid to leave over.' : '', false);
}

// The list for a class set is offered while the set has more than one puzzle.
function showMessages() {
  $('messages-box').hidden = !(Number(controls.count.value) > 1);
  const n = messageList().length;
  say(saidBeside.messages, n > 0 ? 'The class set has ' + n + (n === 1 ? ' puzzle' : ' puzzles') +
      ', one for each message, in place of the number above.' : '', false);
}

function chosenDirections() {
  return directionBoxes.filter((box) => box.checked).map((box) => box.value);
}

// One by one, the boxes are the directions and the level rests; otherwise
// the boxes show the level's directions.
function showDirections() {
  const oneByOne = controls.byDirection.checked;
  directionsGroup.disabled = !oneByOne;
  controls.level.disabled = oneByOne;
  if (oneByOne) return;
  const ways = levelDirections[controls.level.value] || levelDirections[3];
  for (const box of directionBoxes) box.checked = ways.includes(box.value);
}

// Words that the fill avoids mean nothing to a fill that may spell copies.
function showAvoiding() {
  controls.avoid.disabled = controls.allowCopies.checked;
  controls.defaultAvoid.disabled = controls.allowCopies.checked;
}

// A mask's rows as runs of cells ("c") and of none ("n"), rows joined by
// "_": "2n11c2n_15c". Short for a drawn shape, and safe in an address.
function maskRuns(rows) {
  return rows.map((row) => row.match(/#+|\.+/g).map((run) => run.length + (run[0] === '#' ? 'c' : 'n')).join('')).join('_');
}

function maskOfRuns(runs) {
  if (!/^(\d+[cn])+(_(\d+[cn])+)*$/.test(runs)) return null;
  const rows = runs.split('_').map((row) => row.replace(/(\d+)([cn])/g, (_, n, c) => (c === 'c' ? '#' : '.').repeat(Number(n))));
  return rows.every((row) => row.length === rows[0].length && row.length <= 2000) && rows.length <= 2000 ? rows : null;
}

function addressOf() {
  const q = new URLSearchParams();
  for (const [name, input] of Object.entries(controls)) {
    if (checkboxes.includes(name)) q.set(name, input.checked ? '1' : '0');
    else if (input.value !== '') q.set(name, input.value);
  }
  if (controls.byDirection.checked) q.set('directions', chosenDirections().join(','));
  if (chosenShape()) q.set('shape', chosenShape());
  const own = chosenShape() === 'own' && ownMask ? '#mask=' + maskRuns(ownMask) : '';
  return location.pathname + '?' + q.toString() + own;
}

function fromAddress() {
  const q = new URLSearchParams(location.search);
  for (const [name, input] of Object.entries(controls)) {
    if (!q.has(name)) continue;
    if (checkboxes.includes(name)) input.checked = q.get(name) === '1';
    else input.value = q.get(name);
  }
  showDirections();
  showAvoiding();
  showMessage();
  showMessages();
  const own = /^#mask=(.+)$/.exec(location.hash);
  if (own) ownMask = maskOfRuns(own[1]);
  if (q.get('shape')) pickShape(q.get('shape'));
  if (controls.byDirection.checked && q.has('directions')) {
    const named = q.get('directions').split(',');
    for (const box of directionBoxes) box.checked = box.value === 'right' || named.includes(box.value);
  }
  const seed = Number(controls.seed.value);
  if (controls.seed.value === '' || !Number.isInteger(seed) || seed < 0 || seed > MOST_SEED)
    controls.seed.value = String(randomSeed());
}

function remember() {
  const address = addressOf();
  history.replaceState(null, '', address);
  $('same').href = address;
}

function say(element, text, fault) {
  element.textContent = text;
  element.classList.toggle('fault', Boolean(fault));
}

// The page's name of a setting of the API: its control's label, or the legend of its group.
function labelOf(name) {
  const label = document.querySelector('label[for="' + name + '"]');
  if (label) return label.textContent;
  const legend = document.querySelector('#' + name + ' > legend');
  return legend ? legend.textContent : name;
}

// A refusal of the API: a fault in a word list goes next to that list
// with its line and entry, anything else to `where`, the settings it
// names called as the page calls them.
function showProblem(problem, where) {
  clearProblems();
  const named = problem.line > 0 && /^(\w+):\d+: /.exec(problem.error);
  if (named && lists[named[1]]) {
    const list = lists[named[1]];
    say(list.message, 'Line ' + problem.line + ': ' + problem.error.slice(named[0].length), true);
    controls[named[1]].setAttribute('aria-invalid', 'true');
    say(statusLine, list.fault, true);
    return;
  }
  // Two sheets to a page, one of them too large for its half.
  const half = /^perPage \d+: puzzle (\d+) does not fit/.exec(problem.error);
  if (half) {
    say(where, 'Puzzle ' + half[1] + ' does not fit half a page at a legible size; with one sheet on a page, ' +
        'each has a page of its own.', true);
    return;
  }
  const head = /^(\w+)(?: and (\w+))?: /.exec(problem.error);
  if (head && settingsNamed.has(head[1]) && (!head[2] || settingsNamed.has(head[2]))) {
    const names = [head[1], head[2]].filter(Boolean).map((name) => labelOf(name));
    const text = names.join(' and ') + ': ' + problem.error.slice(head[0].length);
    say(where, text, true);
    for (const name of [head[1], head[2]]) if (saidBeside[name]) say(saidBeside[name], text, true);
    return;
  }
  say(where, problem.error, true);
  // A make that failed for its message says so beside the message too.
  if (/message/.test(problem.error)) {
    const list = where === downloadMessage && messageList().length > 0;
    say(list ? saidBeside.messages : saidBeside.message, 'Does not fit: ' + problem.error + '.', true);
  }
}

// What the make left out or changed, each in a line beside the words.
function showNotes(notes) {
  const lines = [];
  if (notes) {
    for (const d of notes.duplicates)
      lines.push('Line ' + d.line + ': ' + d.shown + ' is a duplicate of line ' + d.firstLine + '; left out.');
    for (const f of notes.folded) lines.push(f.shown + ' stands in the grid as ' + f.letters + '.');
    for (const l of notes.leftOut)
      lines.push(l.shown + ' is left out: it lies inside ' + (l.inside || 'another word') +
          " (tick 'Keep words inside others' to keep it).");
    for (const c of notes.copies)
      lines.push(c.shown + ' reads twice: also from column ' + c.col + ', row ' + c.row + ', going ' + c.direction + '.');
  }
  notesList.replaceChildren(...lines.map((line) => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  }));
}

function clearProblems() {
  for (const [name, list] of Object.entries(lists)) {
    say(list.message, '', false);
    controls[name].removeAttribute('aria-invalid');
  }
  if (saidBeside.shape.classList.contains('fault')) say(saidBeside.shape, '', false);
  showMessage();
  showMessages();
}

async function post(path, body, signal) {
  const response = await fetch(path, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
    signal,
  });
  return response;
}

function pageUrl(svg) {
  return 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
}

function showSheet() {
  if (!latest) return;
  sheet.src = showKey.checked ? latest.keyUrl : latest.sheetUrl;
  sheet.alt = (showKey.checked ? 'Answer key' : 'Puzzle sheet') + ' "' + (latest.puzzle.title || 'untitled') +
      '": ' + gridText(latest.puzzle, 'a grid of ', ' by ') + ' letters hiding ' +
      latest.puzzle.words.length + ' words: ' + latest.puzzle.words.map((w) => w.word).join(', ') + '.';
  sheet.hidden = false;
}

// "a grid of 15 by 12", or for a shape "a heart of 15 by 14 (161 cells)".
function gridText(puzzle, grid, by) {
  const size = puzzle.cols + by + puzzle.rows;
  if (!puzzle.mask) return grid + size;
  const shape = chosenShape() === 'own' ? 'your own shape' : 'a ' + chosenShape();
  const cells = puzzle.mask.join('').split('').filter((c) => c === '#').length;
  return shape + ' of ' + size + ' (' + cells + ' cells)';
}

async function preview() {
  remember();
  if (controls.words.value.trim() === '') {
    say(statusLine, 'Type some words to see the sheet.', false);
    clearProblems();
    showNotes(null);
    return;
  }
  const mine = ++asked;
  if (inFlight) inFlight.abort();
  inFlight = new AbortController();
  say(statusLine, 'Making the puzzle…', false);
  const sent = settings();
  let response, answer;
  try {
    response = await post('/api/puzzle', sent, inFlight.signal);
    answer = await response.json();
  } catch (e) {
    if (mine === asked) say(statusLine, 'The server does not answer.', true);
    return;
  }
  if (mine !== asked) return;
  if (!response.ok) {
    showProblem(answer, statusLine);
    return;
  }
  clearProblems();
  latest = { puzzle: answer, lowercase: sent.lowercase, sheetUrl: pageUrl(answer.svg), keyUrl: pageUrl(answer.keySvg) };
  showSheet();
  if (!share.box.hidden) showShareLink();
  showNotes(answer.notes);
  const shaped = answer.mask && gridText(answer, '', ' x ');
  let text = shaped ? shaped[0].toUpperCase() + shaped.slice(1) + ', ' : answer.cols + ' x ' + answer.rows + ' grid, ';
  text += answer.words.length + ' words, seed ' + answer.seed + '.';
  if (answer.message) {
    text += ' The ' + lettersText(answer.message.letters.length) + ' left over spell the secret message.';
    say(saidBeside.message, 'It fits: the ' + lettersText(answer.message.letters.length) + ' left over spell it.', false);
  }
  if (answer.leftOut.length > 0) text += ' Some words are left out: see beside the words.';
  say(statusLine, text, false);
}

function previewSoon() {
  clearTimeout(pause);
  pause = setTimeout(preview, PAUSE_MS);
}

function fileName(ending) {
  const title = controls.title.value.trim().replace(/[^A-Za-z0-9]+/g, '-').replace(/^-|-$/g, '');
  return (title || 'puzzle') + ending;
}

function save(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

async function download(path, extra, ending) {
  say(downloadMessage, 'Preparing the file…', false);
  let response;
  try {
    response = await post(path, settings(extra));
  } catch (e) {
    say(downloadMessage, 'The server does not answer.', true);
    return;
  }
  if (!response.ok) {
    showProblem(await response.json(), downloadMessage);
    return;
  }
  save(await response.blob(), fileName(ending));
  say(downloadMessage, 'Saved ' + fileName(ending) + '.', false);
}

function downloadJson() {
  if (!latest) {
    say(downloadMessage, 'Make a puzzle first.', true);
    return;
  }
  const data = Object.assign({}, latest.puzzle);
  delete data.svg;
  delete data.keySvg;
  save(new Blob([JSON.stringify(data, null, 2) + '\n'], { type: 'application/json' }), fileName('.json'));
  say(downloadMessage, 'Saved ' + fileName('.json') + '.', false);
}

// The link of the puzzle on show: its title, grid and listed words, each
// word with the letters the grid holds of it.
// A shaped grid's rows hold a blank for a cell outside the shape, as the
// link does; a message travels as the number of its letters.
function shareLink(puzzle, lowercase) {
  // A cell is one code point, which may be two UTF-16 units.
  const rows = puzzle.grid.map((line) => [...line]);
  const words = puzzle.words.map((w) => ({
    shown: w.word,
    letters: w.cells.map(([col, row]) => rows[row - 1][col - 1]).join(''),
  }));
  const grid = rows.map((line, r) => line.map((c, i) => (puzzle.mask && puzzle.mask[r][i] !== '#' ? NO_CELL : c)).join(''));
  const message = puzzle.message ? puzzle.message.letters.length : 0;
  const code = encodePuzzle({ title: puzzle.title, cols: puzzle.cols, rows: puzzle.rows, lowercase, grid, words, message });
  return new URL('/solve.html#' + code, location.href).href;
}

function showShareLink() {
  let link;
  try {
    link = shareLink(latest.puzzle, latest.lowercase);
  } catch (e) {
    say(share.message, 'This puzzle cannot go in a link: ' + e.message + '.', true);
    return;
  }
  share.link.value = link;
  share.open.href = link;
  share.size.textContent = 'The link has ' + link.length.toLocaleString('en') +
      ' characters. It follows the puzzle on show: share it again after a change.';
}

function openShare() {
  if (!latest) {
    say(share.message, 'Make a puzzle first.', true);
    return;
  }
  say(share.message, '', false);
  share.box.hidden = false;
  share.button.setAttribute('aria-expanded', 'true');
  showShareLink();
  share.link.focus();
  share.link.select();
}

async function copyShareLink() {
  share.link.focus();
  share.link.select();
  try {
    await navigator.clipboard.writeText(share.link.value);
  } catch (e) {
    // An address that is not the machine's own nor https may not write to
    // the clipboard: the older way copies the selection.
    if (!document.execCommand('copy')) {
      say(share.message, 'The browser did not let the page copy: the link is selected, copy it with the keys.', true);
      return;
    }
  }
  say(share.message, 'Copied the link: paste it where your pupils will find it.', false);
}

// A mask drawn in `svg`: a square for each cell, a run of cells one rectangle.
function drawMask(svg, rows) {
  const cols = Math.max(...rows.map((row) => row.length));
  // A margin of half a cell all round, as the sheet's grid has.
  svg.setAttribute('viewBox', `-0.5 -0.5 ${Math.max(cols, rows.length) + 1} ${Math.max(cols, rows.length) + 1}`);
  const left = (Math.max(cols, rows.length) - cols) / 2, top = (Math.max(cols, rows.length) - rows.length) / 2;
  let d = '';
  rows.forEach((row, r) => {
    for (const run of row.matchAll(/#+/g)) d += `M${left + run.index} ${top + r}h${run[0].length}v1h${-run[0].length}z`;
  });
  const path = document.createElementNS(svg.namespaceURI, 'path');
  path.setAttribute('d', d);
  path.setAttribute('class', 'cells');
  svg.replaceChildren(path);
}

function shapeCard(name, mask) {
  const card = document.createElement('label');
  card.className = 'shape-card';
  const radio = document.createElement('input');
  Object.assign(radio, { type: 'radio', name: 'shape', value: name, id: 'shape-' + name });
  const drawing = document.createElementNS(shapePicker.ownDrawing.namespaceURI, 'svg');
  drawing.setAttribute('class', 'shape-drawing');
  drawing.setAttribute('aria-hidden', 'true');
  drawMask(drawing, mask);
  const text = document.createElement('span');
  text.textContent = name[0].toUpperCase() + name.slice(1);
  card.append(radio, drawing, text);
  return card;
}

// The built-in shapes, between "none" and "my own", each drawn from the server's mask.
async function showShapes() {
  try {
    const response = await fetch('/api/shapes');
    const { shapes } = await response.json();
    shapePicker.own.closest('.shape-card').before(...shapes.map((shape) => shapeCard(shape.name, shape.mask)));
  } catch (e) {
    say(saidBeside.shape, 'The server does not give its shapes: only a rectangle or your own are offered.', true);
  }
}

// The shape of the page's address: a built-in's name, or "own" with the mask its fragment held.
function pickShape(name) {
  const radio = document.querySelector(`input[name=shape][value="${CSS.escape(name)}"]`);
  if (!radio) {
    say(saidBeside.shape, 'The address names the shape "' + name + '", which the page does not know.', true);
    return;
  }
  radio.checked = true;
  shapePicker.ownBox.hidden = name !== 'own';
  if (name === 'own' && ownMask) drawMask(shapePicker.ownDrawing, ownMask);
  else if (name === 'own') say(saidBeside.shape, 'Choose the file of your shape again: the address holds none.', false);
}

const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// A PNG as a mask's rows, read as the command line reads one: set on
// white, each pixel darker than half white a cell.
async function pngRows(file) {
  const image = await createImageBitmap(file);
  const scale = Math.min(1, OWN_MOST_SIDE / Math.max(image.width, image.height));
  const width = Math.max(1, Math.round(image.width * scale)), height = Math.max(1, Math.round(image.height * scale));
  const canvas = document.createElement('canvas');
  Object.assign(canvas, { width, height });
  const drawing = canvas.getContext('2d', { willReadFrequently: true });
  drawing.fillStyle = '#fff';
  drawing.fillRect(0, 0, width, height);
  drawing.drawImage(image, 0, 0, width, height);
  const pixels = drawing.getImageData(0, 0, width, height).data;
  const rows = [];
  for (let y = 0; y < height; y++) {
    let row = '';
    for (let x = 0; x < width; x++) {
      const at = (y * width + x) * 4;
      row += (0.299 * pixels[at] + 0.587 * pixels[at + 1] + 0.114 * pixels[at + 2]) / 255 < 0.5 ? '#' : '.';
    }
    rows.push(row);
  }
  return rows;
}

// A text's lines of # and ., blank lines around them left out and the
// rows made as long as the longest; null where a line holds another character.
function textRows(text) {
  const lines = text.split('\n').map((line) => line.replace(/[\r \t]+$/, ''));
  while (lines.length > 0 && lines[0] === '') lines.shift();
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  if (!lines.every((line) => /^[#.]*$/.test(line))) return null;
  const width = Math.max(0, ...lines.map((line) => line.length));
  return lines.map((line) => line.padEnd(width, '.'));
}

// The file of one's own shape: read, drawn on its card, and sent as the mask's text.
async function readOwnShape() {
  const file = shapePicker.file.files[0];
  if (!file) return;
  const head = new Uint8Array(await file.slice(0, 8).arrayBuffer());
  let rows;
  if (PNG_SIGNATURE.every((b, i) => head[i] === b)) {
    try {
      rows = await pngRows(file);
    } catch (e) {
      say(saidBeside.shape, file.name + ' is not a PNG image the browser can read.', true);
      return;
    }
  } else if (file.size > OWN_MOST_TEXT) {
    say(saidBeside.shape, file.name + ' is too large for a mask: at most ' + OWN_MOST_TEXT.toLocaleString('en') +
        ' characters, or a PNG image.', true);
    return;
  } else {
    rows = textRows(await file.text());
    if (!rows) {
      say(saidBeside.shape, file.name + ' is neither a PNG image nor a text of lines of # (a cell) and . (no cell).', true);
      return;
    }
  }
  if (!rows.some((row) => row.includes('#'))) {
    say(saidBeside.shape, file.name + ' has no cell: a cell is a # of a text, or a dark pixel of an image.', true);
    return;
  }
  ownMask = rows;
  drawMask(shapePicker.ownDrawing, rows);
  say(saidBeside.shape, 'Your shape, ' + file.name + ': ' + rows[0].length + ' x ' + rows.length + ', drawn to the grid\'s size.', false);
  previewSoon();
}

for (const [name, input] of Object.entries(controls)) {
  if (forDownloads.includes(name)) input.addEventListener('change', remember);
  else input.addEventListener(input.tagName === 'SELECT' || input.type === 'checkbox' ? 'change' : 'input', previewSoon);
}
controls.byDirection.addEventListener('change', showDirections);
controls.allowCopies.addEventListener('change', showAvoiding);
controls.level.addEventListener('change', showDirections);
for (const box of directionBoxes) box.addEventListener('change', previewSoon);
$('next').addEventListener('click', () => {
  const base = latest ? latest.puzzle.seed : Number(controls.seed.value);
  controls.seed.value = String(base >= MOST_SEED ? 0 : base + 1);
  preview();
});
showKey.addEventListener('change', showSheet);
$('get-pdf').addEventListener('click', () => download('/api/pdf', { key: controls.key.checked, perPage: Number(controls.perPage.value) }, '.pdf'));
// A list of messages gives the set its puzzles, one for each, in place of the count.
$('get-set').addEventListener('click', () => download('/api/pdf', Object.assign({
  key: controls.key.checked, perPage: Number(controls.perPage.value),
}, messageList().length > 0 ? { messages: controls.messages.value, message: undefined }
  : { count: Number(controls.count.value) }), '-class-set.pdf'));
$('get-puz').addEventListener('click', () => download('/api/puz', {}, '.PUZ'));
$('get-json').addEventListener('click', downloadJson);
share.button.addEventListener('click', openShare);
$('copy-link').addEventListener('click', copyShareLink);

controls.message.addEventListener('input', showMessage);
controls.messages.addEventListener('input', showMessages);
controls.count.addEventListener('input', showMessages);
shapePicker.cards.addEventListener('change', () => {
  shapePicker.ownBox.hidden = chosenShape() !== 'own';
  if (chosenShape() === 'own' && !ownMask)
    say(saidBeside.shape, 'Choose the file of your shape: until then the grid has none.', false);
  else say(saidBeside.shape, '', false);
  previewSoon();
});
shapePicker.file.addEventListener('change', readOwnShape);

await showShapes();
fromAddress();
preview();
