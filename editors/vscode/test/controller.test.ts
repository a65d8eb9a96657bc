// The preview's behaviour on the real service, with the editor and the panel recorded.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import * as fs from "node:fs";
import { EditorHost, PreviewController, PreviewView, formOf, programFor } from "../src/controller";
import { ControlAt, Rect, RenderResult } from "../src/protocol";
import { PreviewClient } from "../src/rpc";
import { formText, program, project, skipWithoutService } from "./support";

class Recorder implements PreviewView, EditorHost {
  forms: RenderResult[] = [];
  frames: (Rect | null)[] = [];
  events: ControlAt[] = [];
  errors: string[] = [];
  revealed: [string, number][] = [];
  opened: [string, number][] = [];
  showForm(result: RenderResult) {
    this.forms.push(result);
  }
  showFrame(rect: Rect | null) {
    this.frames.push(rect);
  }
  showEvents(control: ControlAt) {
    this.events.push(control);
  }
  showError(message: string) {
    this.errors.push(message);
  }
  revealLine(file: string, line: number) {
    this.revealed.push([file, line]);
  }
  openAt(file: string, line: number) {
    this.opened.push([file, line]);
  }
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

let client: PreviewClient;
const files = project(false);

before(() => {
  if (!skipWithoutService) client = PreviewClient.start(program("vclloupe")!);
});
after(async () => {
  await client?.stop();
  fs.rmSync(files.folder, { recursive: true, force: true });
});

test("a unit's form is the one beside it; .fmx goes to fmxloupe", () => {
  const { folder, form, unit } = project(true);
  assert.equal(formOf(unit), form);
  assert.equal(formOf(form), form);
  assert.equal(formOf(folder + "/Other.pas"), undefined);
  assert.equal(programFor("/a/B.fmx", { vclloupe: "v", fmxloupe: "f" }), "f");
  assert.equal(programFor("/a/B.DFM", { vclloupe: "v", fmxloupe: "f" }), "v");
  fs.rmSync(folder, { recursive: true, force: true });
});

test("the preview follows the text, debounced, and switches its look", { skip: skipWithoutService }, async () => {
  const ui = new Recorder();
  const preview = new PreviewController(client, ui, ui, files.form, { debounceMs: 80, look: "runtime", scale: 1 });
  await preview.open(formText());
  assert.equal(ui.forms.length, 1);
  assert.ok(ui.forms[0].created);
  // Typing: three changes in quick succession are rendered once, the last text.
  preview.textChanged(formText(20));
  preview.textChanged(formText(30));
  preview.textChanged(formText(116));
  assert.ok(preview.waiting);
  await sleep(40);
  assert.equal(ui.forms.length, 1, "nothing rendered while typing goes on");
  while (ui.forms.length < 2) await sleep(20);
  await sleep(150);
  assert.equal(ui.forms.length, 2);
  const button = ui.forms[1].controls.find((c) => c.name === "Button1")!;
  const before = ui.forms[0].controls.find((c) => c.name === "Button1")!;
  assert.equal(button.rect.x, before.rect.x + 100);

  await preview.switchLook();
  assert.equal(ui.forms[2].look, "designtime");
  assert.ok(ui.forms[2].controls.some((c) => c.name === "Timer1"), "the timer's tile");
  assert.deepEqual(ui.errors, []);
});

test("a click reveals the declaration; Go to handler opens the unit at the method", { skip: skipWithoutService }, async () => {
  const ui = new Recorder();
  const preview = new PreviewController(client, ui, ui, files.form, { debounceMs: 0, look: "runtime", scale: 1 });
  await preview.open(formText());
  const button = ui.forms[0].controls.find((c) => c.name === "Button1")!;
  const control = await preview.clicked(button.rect.x + 5, button.rect.y + 5);
  assert.equal(control?.name, "Button1");
  assert.deepEqual(ui.revealed, [[files.form, 12]]);
  assert.deepEqual(ui.frames.at(-1), button.rect);
  assert.equal(ui.events[0].events?.[0].handler, "Button1Click");
  preview.goToHandler(0);
  assert.deepEqual(ui.opened, [[files.unit, 13]]);
});

test("the caret on an object's lines frames its control", { skip: skipWithoutService }, async () => {
  const ui = new Recorder();
  const preview = new PreviewController(client, ui, ui, files.form, { debounceMs: 0, look: "runtime", scale: 2 });
  await preview.open(formText());
  const button = ui.forms[0].controls.find((c) => c.name === "Button1")!;
  assert.equal((await preview.caretMoved(17))?.name, "Button1");
  assert.deepEqual(ui.frames.at(-1), button.rect);
  assert.equal((await preview.caretMoved(9))?.name, "Panel1");
  assert.equal(await preview.caretMoved(500), null);
  assert.equal(ui.frames.at(-1), null);
});
