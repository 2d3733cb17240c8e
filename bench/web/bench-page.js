#!/usr/bin/env node
// The browser page's figures in headless Chromium, alternating ROUNDS rounds between the
// page and a bare page with the same controls and no WebAssembly: the page's own elements
// as the program left them, saved without their scripts. Each row prints the medians and
// the page's ratio to the bare one.
//   first painted window: from navigation to the first contentful paint (the window);
//   typed key processed: a key's keyDown until the browser has handled it (the remote
//     protocol answers once the page's handlers have run);
//   typed key end to end: keyDown and keyUp until the second frame after them is drawn;
//   10 MiB paste, Ctrl+V to cleaned (page only): Ctrl+V of 10 MiB of junk after 0,9 until the
//     field holds 0,9 again, the browser's reading of its clipboard included;
//   10 MiB paste cleaned in the page: from the paste's beforeinput event reaching the page
//     until the program has handled it (the event's last listener, on the window).
// Usage: bench-page.js PAGE.html [ROUNDS]
'use strict';

const chromium = require('../../tests/web/chromium.js');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page's document once its window shows, without a script: the bare page.
async function barePage(client, address) {
  await chromium.open(client, address);
  await chromium.waitFor(client, "document.querySelector('.kv-window:not([hidden])') !== null");
  const html = await chromium.evaluate(client, `(() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('script').forEach((script) => script.remove());
    return '<!DOCTYPE html>' + copy.outerHTML;
  })()`);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kvarelon-bench-')), 'bare.html');
  fs.writeFileSync(file, html);
  return pathToFileURL(file).href;
}

async function firstPaint(client, address) {
  await chromium.open(client, address);
  await chromium.waitFor(client, "performance.getEntriesByName('first-contentful-paint').length > 0");
  return chromium.evaluate(client, "performance.getEntriesByName('first-contentful-paint')[0].startTime");
}

async function timed(work) {
  const start = process.hrtime.bigint();
  await work();
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// Focuses the first text field, empty, ready for a key.
async function readyField(client) {
  await chromium.evaluate(client, `(() => { const field = document.querySelector('.kv-window input');
    field.value = ''; field.focus(); })()`);
}

async function keyProcessed(client) {
  await readyField(client);
  return timed(() => client.Input.dispatchKeyEvent({type: 'keyDown', key: '5', code: 'Digit5',
                                                     text: '5', unmodifiedText: '5'}));
}

async function keyEndToEnd(client) {
  await readyField(client);
  return timed(async () => {
    await client.Input.dispatchKeyEvent({type: 'keyDown', key: '5', code: 'Digit5', text: '5',
                                         unmodifiedText: '5'});
    await client.Input.dispatchKeyEvent({type: 'keyUp', key: '5', code: 'Digit5'});
    await chromium.evaluate(client, 'new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)))');
  });
}

// Gives [Ctrl+V to cleaned, cleaned in the page].
async function pasteCleaned(client) {
  await readyField(client);
  await chromium.evaluate(client, `(() => {
    window.addEventListener('beforeinput', () => { window.kvPasteStart = performance.now(); }, {capture: true, once: true});
    window.addEventListener('beforeinput', () => { window.kvPasteTime = performance.now() - window.kvPasteStart; }, {once: true});
    return navigator.clipboard.writeText('0,9' + '\\u200F\\uD83D\\uDE00\\u0436x'.repeat(1 << 21));
  })()`);
  const milliseconds = await timed(() => chromium.press(client, '', {ctrl: 'v', commands: ['paste']}));
  const value = await chromium.evaluate(client, "document.querySelector('.kv-window input').value");
  if (value !== '0,9') throw new Error(`the paste left '${value.slice(0, 40)}'`);
  return [milliseconds, await chromium.evaluate(client, 'window.kvPasteTime')];
}

async function main(page, rounds) {
  const address = pathToFileURL(path.resolve(page)).href;
  const {client, close} = await chromium.launch({language: 'ru-RU'});
  const bare = await barePage(client, address);
  const rows = {paint: {page: [], bare: []}, key: {page: [], bare: []}, end: {page: [], bare: []},
                paste: {page: []}, pasteInPage: {page: []}};
  for (let round = 0; round < rounds; round++) {
    for (const [name, url] of [['page', address], ['bare', bare]]) {
      rows.paint[name].push(await firstPaint(client, url));
      if (name === 'page') await chromium.waitFor(client, "document.activeElement.tagName === 'INPUT'");
      rows.key[name].push(await keyProcessed(client));
      rows.end[name].push(await keyEndToEnd(client));
      if (name === 'page') {
        const [whole, inPage] = await pasteCleaned(client);
        rows.paste.page.push(whole);
        rows.pasteInPage.page.push(inPage);
      }
    }
  }
  await close();
  const print = (label, row) => {
    const [p, b] = [median(row.page), row.bare && median(row.bare)];
    console.log(`${label.padEnd(34)} ${p.toFixed(2).padStart(9)} ms` +
                (b === undefined ? '' : `   bare ${b.toFixed(2).padStart(8)} ms   ratio ${(p / b).toFixed(2)}`));
  };
  console.log(`medians of ${rounds} alternating rounds, headless Chromium`);
  print('first painted window', rows.paint);
  print('typed key processed', rows.key);
  print('typed key end to end', rows.end);
  print('10 MiB paste, Ctrl+V to cleaned', rows.paste);
  print('10 MiB paste cleaned in the page', rows.pasteInPage);
}

main(process.argv[2], Number(process.argv[3] || 20)).then(() => process.exit(0), (error) => {
  console.error(`bench-page: ${error.stack || error}`);
  process.exit(1);
});
