// The page of qx_grid serve: the settings go to the API as JSON after a
// short pause in the typing; the sheet's SVG comes back and is shown. The
// page's address always carries the settings and the seed, so a copied
// link makes the same puzzle again. The make's notes (duplicates, folded
// letters, words left out) are shown beside the words. A share link holds
// the puzzle on show for pupils to solve on screen.
import { encodePuzzle } from '/puzzle_link.js';

// Short enough that the sheet follows the typing within 300 ms (the
// server's answer takes most of that), long enough that a word typed at
// speed asks for one puzzle.
const PAUSE_MS = 100;
const MOST_SEED = 4294967295;

const $ = (id) => document.getElementById(id);
const controls = {
  title: $('title'), words: $('words'), avoid: $('avoid'), defaultAvoid: $('defaultAvoid'),
  allowCopies: $('allowCopies'), keepContained: $('keepContained'), level: $('level'), byDirection: $('byDirection'),
  fill: $('fill'), size: $('size'), classic: $('classic'), paper: $('paper'), lowercase: $('lowercase'),
  nameLine: $('nameLine'), hint: $('hint'),
  seed: $('seed'), tries: $('tries'), key: $('key'), count: $('count'), perPage: $('perPage'),
};
const checkboxes = ['defaultAvoid', 'allowCopies', 'keepContained', 'byDirection', 'classic', 'lowercase', 'nameLine', 'hint', 'key'];
// Settings that only the downloads use: a change needs no new preview.
const forDownloads = ['key', 'count', 'perPage'];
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
const settingsNamed = new Set([...Object.keys(controls), 'directions']);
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
  return Object.assign(s, extra);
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

function addressOf() {
  const q = new URLSearchParams();
  for (const [name, input] of Object.entries(controls)) {
    if (checkboxes.includes(name)) q.set(name, input.checked ? '1' : '0');
    else if (input.value !== '') q.set(name, input.value);
  }
  if (controls.byDirection.checked) q.set('directions', chosenDirections().join(','));
  return location.pathname + '?' + q.toString();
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

// The page's name of a setting of the API: its control's label.
function labelOf(name) {
  const label = document.querySelector('label[for="' + name + '"]');
  return label ? label.textContent : name === 'directions' ? 'Words run' : name;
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
    say(where, names.join(' and ') + ': ' + problem.error.slice(head[0].length), true);
    return;
  }
  say(where, problem.error, true);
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
      '": a grid of ' + latest.puzzle.cols + ' by ' + latest.puzzle.rows + ' letters hiding ' +
      latest.puzzle.words.length + ' words: ' + latest.puzzle.words.map((w) => w.word).join(', ') + '.';
  sheet.hidden = false;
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
  let text = answer.cols + ' x ' + answer.rows + ' grid, ' + answer.words.length + ' words, seed ' + answer.seed + '.';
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
function shareLink(puzzle, lowercase) {
  const words = puzzle.words.map((w) => ({
    shown: w.word,
    letters: w.cells.map(([col, row]) => puzzle.grid[row - 1][col - 1]).join(''),
  }));
  const code = encodePuzzle({ title: puzzle.title, cols: puzzle.cols, rows: puzzle.rows, lowercase, grid: puzzle.grid, words });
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
$('get-set').addEventListener('click', () => download('/api/pdf', {
  key: controls.key.checked, count: Number(controls.count.value), perPage: Number(controls.perPage.value),
}, '-class-set.pdf'));
$('get-puz').addEventListener('click', () => download('/api/puz', {}, '.PUZ'));
$('get-json').addEventListener('click', downloadJson);
share.button.addEventListener('click', openShare);
$('copy-link').addEventListener('click', copyShareLink);

fromAddress();
preview();
