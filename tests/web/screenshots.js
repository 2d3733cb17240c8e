#!/usr/bin/env node
// The README's pictures of the page in headless Chromium: the main window with 0,9 typed,
// the About dialog, and the flight window, on a wide screen (1280 x 800) and on a phone's
// (360 x 740 CSS pixels at 3 device pixels each).
// Usage: screenshots.js PAGE.html FOLDER   Writes FOLDER/web-{wide,phone}-{main,about,flight}.png
'use strict';

const chromium = require('./chromium.js');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');

const Screens = [
  {name: 'wide', width: 1280, height: 800, scale: 1, mobile: false},
  {name: 'phone', width: 360, height: 740, scale: 3, mobile: true},
];

// Until Expression holds in the page and the page has painted what it shows then: the
// second animation frame after it comes once the first has been drawn.
async function ready(client, expression) {
  await chromium.waitFor(client, expression);
  await chromium.evaluate(client,
                          'new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))');
}

async function shoot(client, file) {
  const {data} = await client.Page.captureScreenshot({format: 'png'});
  fs.writeFileSync(file, Buffer.from(data, 'base64'));
  console.log(`wrote ${file}`);
}

async function main(page, folder) {
  for (const screen of Screens) {
    const {client, close} = await chromium.launch({...screen, language: 'ru-RU'});
    await chromium.open(client, pathToFileURL(path.resolve(page)).href);
    const typed = (text) => `document.activeElement.value === '${text}'`;
    const information = "document.getElementById('kv-information').open";
    const factor = "[...document.querySelectorAll('label')].find((l) => l.textContent === 'Коэффициент')";
    await chromium.waitFor(client, "document.activeElement && document.activeElement.tagName === 'INPUT'");
    await chromium.type(client, '0,9');
    await ready(client, typed('0,9'));
    await shoot(client, path.join(folder, `web-${screen.name}-main.png`));
    const button = (caption) => `[...document.querySelectorAll('button')].find((b) => b.textContent === '${caption}')`;
    await chromium.evaluate(client, `${button('О программе')}.focus()`);
    await chromium.press(client, 'Enter');
    await ready(client, information);
    await shoot(client, path.join(folder, `web-${screen.name}-about.png`));
    await chromium.press(client, 'Escape');
    await chromium.waitFor(client, `!${information}`);
    await chromium.evaluate(client, `${button('Полёт…')}.focus()`);
    await chromium.press(client, 'Enter');
    // A factor of 2 typed into its field, the flight window's other fields empty.
    await chromium.waitFor(client, `${factor} && ${factor}.control.offsetParent !== null`);
    await chromium.evaluate(client, `${factor}.control.focus()`);
    await chromium.type(client, '2');
    await ready(client, typed('2'));
    await shoot(client, path.join(folder, `web-${screen.name}-flight.png`));
    await close();
  }
}

main(process.argv[2], process.argv[3]).then(() => process.exit(0), (error) => {
  console.error(`screenshots: ${error.stack || error}`);
  process.exit(1);
});
