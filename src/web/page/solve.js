// The page a pupil solves a shared puzzle on. The puzzle comes from the
// link's fragment; nothing is asked of the server once the page is loaded.
// A mark runs from a first to a last letter along one of the eight
// directions, made by dragging, by two taps or clicks, or with the keys;
// it finds a word when its letters spell one of the listed words forwards.
// A shaped grid's cells outside the shape hold nothing and are never part
// of a mark. A puzzle with a secret message asks for it once every word is
// found: the letters of the cells no mark covers, row by row. A cell holds
// one letter of any script (Ñ, ß, Σ, Й), a single code point, so the rows
// are read by code points, never by UTF-16 units.
import { decodePuzzle, LinkFault, NO_CELL } from '/puzzle_link.js';

const WRONG_SHOWN_MS = 700;

const $ = (id) => document.getElementById(id);
const gridBox = $('grid');
const marks = $('marks');
const said = $('said');
const left = $('left');
const list = $('words');
const secret = { box: $('secret'), about: $('secret-about'), typed: $('secret-typed'), said: $('secret-said') };

let puzzle = null;
let letters = [];        // [row][col] → its letter, one code point; NO_CELL outside the shape
let cells = [];          // [row][col] → its element
let found = [];          // for each word, whether it is found
let focus = { row: 0, col: 0 };
let anchor = null;       // the first letter of a mark begun
let press = null;        // a pointer held down: the cell it went down on, and whether it left it
let wrongTimer = null;

// A cell's small letter stands alone, with no word around it (Σ is σ, never
// ς; ß is its own); a letter whose small form is no single letter (İ) shows
// as it is.
function letterShown(letter) {
  if (!puzzle.lowercase) return letter;
  const small = letter.toLowerCase();
  return [...small].length === 1 ? small : letter;
}

function letterAt({ row, col }) {
  return letters[row][col];
}

function wordShown(i) {
  return puzzle.lowercase ? puzzle.words[i].shown.toLowerCase() : puzzle.words[i].shown;
}

function cellLabel(row, col) {
  return 'Row ' + (row + 1) + ', column ' + (col + 1) + ': ' +
      (inShape({ row, col }) ? letterAt({ row, col }) : 'outside the shape');
}

function inShape({ row, col }) {
  return row >= 0 && row < puzzle.rows && col >= 0 && col < puzzle.cols && letters[row][col] !== NO_CELL;
}

function say(text) {
  said.textContent = text;
}

// The cells from `a` to `b`, or null where they are not on one straight line.
function lineBetween(a, b) {
  const dr = Math.sign(b.row - a.row), dc = Math.sign(b.col - a.col);
  const steps = Math.max(Math.abs(b.row - a.row), Math.abs(b.col - a.col));
  if ((dr !== 0 && Math.abs(b.row - a.row) !== steps) || (dc !== 0 && Math.abs(b.col - a.col) !== steps)) return null;
  return Array.from({ length: steps + 1 }, (_, i) => ({ row: a.row + i * dr, col: a.col + i * dc }));
}

function lettersAlong(line) {
  return line.map(letterAt).join('');
}

function wordsLeft() {
  return found.filter((f) => !f).length;
}

function countText() {
  const n = wordsLeft();
  if (n === 0) return 'All ' + found.length + ' words found. Well done!';
  return n + ' of ' + found.length + (found.length === 1 ? ' word' : ' words') + ' left';
}

// The cells of the mark begun: the first letter, and the line to `to` where it runs straight.
function showMarking(to) {
  for (const line of cells) for (const cell of line) cell.classList.remove('marking');
  for (const line of cells) for (const cell of line) cell.setAttribute('aria-selected', 'false');
  if (!anchor) return;
  const line = (to && lineBetween(anchor, to)) || [anchor];
  for (const { row, col } of line.filter(inShape)) {
    cells[row][col].classList.add('marking');
    cells[row][col].setAttribute('aria-selected', 'true');
  }
}

function letGo() {
  anchor = null;
  showMarking(null);
}

// A ring round the cells from `a` to `b`, drawn in the grid's own units.
function outline(a, b, wrong) {
  const ring = document.createElementNS(marks.namespaceURI, 'rect');
  const length = Math.hypot(b.col - a.col, b.row - a.row);
  const angle = (Math.atan2(b.row - a.row, b.col - a.col) * 180) / Math.PI;
  ring.setAttribute('x', String(-0.42));
  ring.setAttribute('y', String(-0.42));
  ring.setAttribute('width', String(length + 0.84));
  ring.setAttribute('height', String(0.84));
  ring.setAttribute('rx', String(0.42));
  ring.setAttribute('transform', `translate(${a.col + 0.5} ${a.row + 0.5}) rotate(${angle})`);
  ring.setAttribute('class', wrong ? 'ring wrong' : 'ring');
  marks.appendChild(ring);
  return ring;
}

function clearWrong() {
  clearTimeout(wrongTimer);
  for (const ring of marks.querySelectorAll('.wrong')) ring.remove();
}

// A dashed ring for a moment round a mark that found nothing.
function showWrong(a, b) {
  const ring = outline(a, b, true);
  wrongTimer = setTimeout(() => ring.remove(), WRONG_SHOWN_MS);
}

function markFound(i, line) {
  found[i] = true;
  const item = $('word-' + i);
  item.classList.add('found');
  item.querySelector('.state').textContent = ', found';
  outline(line[0], line[line.length - 1], false);
  for (const { row, col } of line) {
    const cell = cells[row][col];
    cell.classList.add('found');
    const through = (cell.getAttribute('aria-describedby') || '').split(' ').filter(Boolean);
    cell.setAttribute('aria-describedby', [...through, item.id].join(' '));
  }
  left.textContent = countText();
  if (wordsLeft() === 0) {
    say(wordShown(i) + ' found. You found all ' + found.length + ' words. Well done!' +
        (puzzle.message ? ' Now the secret message: the letters left over spell it.' : ''));
    document.body.classList.add('finished');
  } else {
    say(wordShown(i) + ' found. ' + countText() + '.');
  }
}

// The mark from the first letter `a` to the last `b`: a word found, or a
// word of the list read the wrong way, or nothing of the list.
function finish(a, b) {
  anchor = null;
  showMarking(null);
  clearWrong();
  const line = lineBetween(a, b);
  if (!line) {
    say('Words run in straight lines: across, down or corner to corner. Try again.');
    return;
  }
  if (!line.every(inShape)) {
    say('Words run only through the letters of the shape. Try again.');
    return;
  }
  const along = lettersAlong(line);
  const listed = puzzle.words.map((w) => w.letters);
  const fresh = listed.findIndex((w, i) => w === along && !found[i]);
  if (fresh >= 0) {
    markFound(fresh, line);
    return;
  }
  if (listed.includes(along)) {
    say('You have found ' + wordShown(listed.indexOf(along)) + ' already.');
    return;
  }
  showWrong(a, b);
  const backwards = [...along].reverse().join('');
  if (listed.some((w, i) => w === backwards && !found[i]))
    say('Nearly: that word reads the other way. Mark it from its first letter.');
  else say('Not a word of the list. Try again.');
}

// The first letter, the last, or the same cell again to let go.
function markAt(at) {
  if (!anchor) {
    anchor = at;
    showMarking(at);
    say('First letter ' + letterShown(letterAt(at)) + ' marked: now its last letter.');
  } else if (anchor.row === at.row && anchor.col === at.col) {
    letGo();
    say('Mark let go.');
  } else {
    finish(anchor, at);
  }
}

function moveFocus(to, take) {
  cells[focus.row][focus.col].tabIndex = -1;
  focus = to;
  const cell = cells[to.row][to.col];
  cell.tabIndex = 0;
  if (take) cell.focus({ preventScroll: false });
  if (anchor) showMarking(to);
}

const KEY_STEPS = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };

// The first cell of the shape from `from` on in steps of `step`, `from` itself included; null past the edge.
function shapeCellFrom(from, step) {
  for (let at = from; at.row >= 0 && at.row < puzzle.rows && at.col >= 0 && at.col < puzzle.cols;
    at = { row: at.row + step[0], col: at.col + step[1] })
    if (inShape(at)) return at;
  return null;
}

// The shape's cells in reading order.
function shapeCells() {
  return cells.flatMap((line, row) => line.map((_, col) => ({ row, col }))).filter(inShape);
}

function onKey(event) {
  const step = KEY_STEPS[event.key];
  let to = null;
  if (step) to = shapeCellFrom({ row: focus.row + step[0], col: focus.col + step[1] }, step);
  else if (event.key === 'Home')
    to = event.ctrlKey ? shapeCells()[0] : shapeCellFrom({ row: focus.row, col: 0 }, [0, 1]);
  else if (event.key === 'End')
    to = event.ctrlKey ? shapeCells().at(-1) : shapeCellFrom({ row: focus.row, col: puzzle.cols - 1 }, [0, -1]);
  else if (event.key === ' ' || event.key === 'Enter') markAt(focus);
  else if (event.key === 'Escape' && anchor) {
    letGo();
    say('Mark let go.');
  } else return;
  event.preventDefault();
  if (to) moveFocus(to, true);
}

// The cell under a point of the screen, or null.
function cellAt(x, y) {
  const cell = document.elementFromPoint(x, y);
  if (!cell || !cell.dataset || cell.dataset.row === undefined || !gridBox.contains(cell)) return null;
  return { row: Number(cell.dataset.row), col: Number(cell.dataset.col) };
}

function same(a, b) {
  return a && b && a.row === b.row && a.col === b.col;
}

// A press that leaves its cell is a drag from it; one that does not is a
// tap. The focus follows.
function onPointerDown(event) {
  if (event.button !== 0 || !event.isPrimary) return;
  const at = cellAt(event.clientX, event.clientY);
  if (!at) return;
  event.preventDefault();
  gridBox.setPointerCapture(event.pointerId);
  press = { from: at, over: at, dragged: false };
  moveFocus(at, true);
}

function onPointerMove(event) {
  if (!press) return;
  const at = cellAt(event.clientX, event.clientY);
  if (!at || same(at, press.over)) return;
  press.over = at;
  if (!press.dragged && !same(at, press.from)) {
    press.dragged = true;
    anchor = press.from;
  }
  if (press.dragged) moveFocus(at, true);
}

function onPointerUp(event) {
  if (!press) return;
  const { from, over, dragged } = press;
  press = null;
  if (event.type === 'pointercancel') {
    if (dragged) letGo();
    return;
  }
  if (dragged) finish(from, over);
  else markAt(from);
}

function buildGrid() {
  gridBox.replaceChildren();
  marks.replaceChildren();
  cells = [];
  // The grid's proportions, for its width and its letters' size.
  $('puzzle').style.setProperty('--cols', String(puzzle.cols));
  $('puzzle').style.setProperty('--rows', String(puzzle.rows));
  gridBox.classList.toggle('shaped', puzzle.grid.some((line) => line.includes(NO_CELL)));
  marks.setAttribute('viewBox', `0 0 ${puzzle.cols} ${puzzle.rows}`);
  marks.setAttribute('preserveAspectRatio', 'none');
  for (let row = 0; row < puzzle.rows; row++) {
    const line = document.createElement('div');
    line.setAttribute('role', 'row');
    line.className = 'row';
    cells.push([]);
    for (let col = 0; col < puzzle.cols; col++) {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'gridcell');
      cell.className = 'cell';
      cell.setAttribute('aria-label', cellLabel(row, col));
      cell.setAttribute('aria-selected', 'false');
      if (inShape({ row, col })) {
        cell.tabIndex = row === focus.row && col === focus.col ? 0 : -1;
        cell.dataset.row = String(row);
        cell.dataset.col = String(col);
        cell.textContent = letterShown(letterAt({ row, col }));
      } else {
        // Outside the shape: no letter, no focus, and no place for a pointer to mark.
        cell.classList.add('void');
        cell.setAttribute('aria-disabled', 'true');
      }
      line.appendChild(cell);
      cells[row].push(cell);
    }
    gridBox.appendChild(line);
  }
}

function buildList() {
  list.replaceChildren(...puzzle.words.map((w, i) => {
    const item = document.createElement('li');
    item.id = 'word-' + i;
    const word = document.createElement('span');
    word.className = 'word';
    word.textContent = wordShown(i);
    const state = document.createElement('span');
    state.className = 'state';  // ", found" for a screen reader; the strike-through shows it
    item.append(word, state);
    return item;
  }));
}

// The letters of the shape's cells that no found word covers, row by row.
function lettersLeft() {
  return shapeCells().filter(({ row, col }) => !cells[row][col].classList.contains('found'))
    .map(letterAt).join('');
}

// A message's letters as typed and as the grid holds them alike: marks
// left off, blanks and punctuation left out, in capitals (ß as SS).
function messageKey(text) {
  return text.normalize('NFD').replace(/\p{M}/gu, '').replace(/\P{L}/gu, '').toUpperCase();
}

// The secret message typed: right when its letters are those left over, once every word is found.
function checkSecret(event) {
  event.preventDefault();
  const typed = messageKey(secret.typed.value);
  const right = wordsLeft() === 0 && typed === messageKey(lettersLeft());
  secret.typed.setAttribute('aria-invalid', String(!right && typed !== ''));
  if (typed === '') secret.said.textContent = 'Type the message the letters left over spell.';
  else if (right) secret.said.textContent = 'Yes! That is the secret message. Well done!';
  else if (wordsLeft() > 0) secret.said.textContent = 'Find every word first: the letters left over then spell it.';
  else secret.said.textContent = 'Not quite: read the letters left over row by row, from the top left.';
  secret.box.classList.toggle('solved', right);
}

function showSecret() {
  secret.box.hidden = !puzzle.message;
  secret.box.classList.remove('solved');
  secret.typed.value = '';
  secret.typed.removeAttribute('aria-invalid');
  secret.said.textContent = '';
  if (puzzle.message)
    secret.about.textContent = 'The letters no word uses, read row by row from the top left, spell a secret message of ' +
        puzzle.message + (puzzle.message === 1 ? ' letter' : ' letters') + '. Find every word, then write it here.';
}

function show() {
  document.body.classList.remove('finished');
  anchor = null;
  press = null;
  try {
    puzzle = decodePuzzle(location.hash);
  } catch (e) {
    if (!(e instanceof LinkFault)) throw e;
    puzzle = null;
    $('puzzle').hidden = true;
    $('fault').textContent = e.message;
    $('fault').hidden = false;
    document.title = 'Word search: no puzzle';
    return;
  }
  letters = puzzle.grid.map((line) => [...line]);
  found = puzzle.words.map(() => false);
  focus = letters.flat().findIndex((c) => c !== NO_CELL);
  focus = { row: Math.floor(focus / puzzle.cols), col: focus % puzzle.cols };
  const title = puzzle.title.trim() || 'Word search';
  $('title').textContent = title;
  document.title = title;
  buildGrid();
  buildList();
  showSecret();
  left.textContent = countText();
  say('');
  $('fault').hidden = true;
  $('puzzle').hidden = false;
}

// The focus ring shows while the keys are used, not for a finger or the mouse.
document.addEventListener('keydown', () => document.body.classList.add('keys'), true);
document.addEventListener('pointerdown', () => document.body.classList.remove('keys'), true);
gridBox.addEventListener('keydown', onKey);
$('secret-form').addEventListener('submit', checkSecret);
gridBox.addEventListener('pointerdown', onPointerDown);
gridBox.addEventListener('pointermove', onPointerMove);
gridBox.addEventListener('pointerup', onPointerUp);
gridBox.addEventListener('pointercancel', onPointerUp);
// A new link pasted into the same tab changes only the fragment.
window.addEventListener('hashchange', show);
show();
