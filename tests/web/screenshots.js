#!/usr/bin/env node
// The README's pictures of the page in headless Chromium: the main window with 0,9 typed,
// the About dialog, and each page of the flight window with a trip typed into it, on a wide
// screen (1280 x 800) and on a phone's (360 x 740 CSS pixels at 3 device pixels each).
// Usage: screenshots.js PAGE.html FOLDER
// Writes FOLDER/web-{wide,phone}-{main,about}.png and FOLDER/web-{wide,phone}-planner-N.png,
// N the page's number from 1.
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

// The trip typed into the flight window, page by page: in each group the fields whose
// labels start with the captions given, and their texts.
const Trip = [
  {page: 'Полёт', groups: {'Полёт с ускорением и торможением':
                             {'Расстояние': '4,24', 'Предельная скорость': '0,5'}}},
  {page: 'Фазы', groups: {}},
  {page: 'Обратный путь', groups: {'Обратный путь': {'Год отправления': '2100',
                                                     'Возраст при отправлении': '30',
                                                     'Стоянка у цели': '2'}}},
  {page: 'Связь', groups: {'Сообщение с корабля': {'Отправка с корабля': '1'},
                           'Ход чужих часов': {'Миг по часам Земли': '1'},
                           'Сообщение с Земли': {'Отправка с Земли': '1'}}},
  {page: 'Вид с корабля', groups: {'Цвет звезды': {'Длина волны': '550'},
                                   'Место звезды': {'Угол к курсу': '90'}}},
  {page: 'Двигатель и опасности', groups: {
    'Двигатель и топливо': {'Скорость истечения': '1'},
    'Энергия движения': {'Масса': '1', 'Скорость': '0,9'},
    'Межзвёздный газ у носа': {'Скорость': '0,5', 'Протонов': '1'}}},
];

// The page's element that Expression finds, scrolled into view and clicked in its middle
// with the mouse.
async function click(client, expression) {
  const {x, y} = await chromium.evaluate(client, `(() => {
    const element = ${expression};
    element.scrollIntoView({block: 'nearest', inline: 'nearest'});
    const box = element.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  })()`);
  for (const type of ['mousePressed', 'mouseReleased']) {
    await client.Input.dispatchMouseEvent({type, x, y, button: 'left', clickCount: 1});
  }
}

const tab = (caption) => `[...document.querySelectorAll('[role=tab]')].find((t) => t.textContent === '${caption}')`;
const group = (caption) => `[...document.querySelectorAll('fieldset')].find((f) => f.querySelector(':scope > legend').textContent === '${caption}')`;
const field = (inGroup, caption) => `[...${group(inGroup)}.querySelectorAll('label')].find((l) => l.textContent.startsWith('${caption}')).control`;

// Types the trip into the flight window, field by field, with the keyboard, each page
// chosen by a click on its tab.
async function typeTrip(client) {
  for (const {page, groups} of Trip) {
    await click(client, tab(page));
    await chromium.waitFor(client, `${tab(page)}.getAttribute('aria-selected') === 'true'`);
    for (const [inGroup, fields] of Object.entries(groups)) {
      for (const [caption, text] of Object.entries(fields)) {
        await chromium.evaluate(client, `${field(inGroup, caption)}.focus()`);
        await chromium.type(client, text);
        await chromium.waitFor(client, `document.activeElement.value === '${text}'`);
      }
    }
  }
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
    await chromium.waitFor(client, `${tab(Trip[0].page)} && ${tab(Trip[0].page)}.offsetParent !== null`);
    await typeTrip(client);
    for (const [index, {page}] of Trip.entries()) {
      await click(client, tab(page));
      await ready(client, `${tab(page)}.getAttribute('aria-selected') === 'true'`);
      await shoot(client, path.join(folder, `web-${screen.name}-planner-${index + 1}.png`));
    }
    await close();
  }
}

main(process.argv[2], process.argv[3]).then(() => process.exit(0), (error) => {
  console.error(`screenshots: ${error.stack || error}`);
  process.exit(1);
});
