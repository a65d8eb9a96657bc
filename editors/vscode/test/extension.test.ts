// The extension inside a stand-in of the VS Code API (the one part stubbed), driving the real
// service it starts from the configured path.

import assert from "node:assert/strict";
import { test } from "node:test";
import * as fs from "node:fs";
import Module from "node:module";
import { formText, program, project, skipWithoutService } from "./support";

type Listener = (event: any) => void;

function emitter() {
  const listeners: Listener[] = [];
  const on = (listener: Listener) => {
    listeners.push(listener);
    return { dispose: () => listeners.splice(listeners.indexOf(listener), 1) };
  };
  return { on, fire: (event: any) => listeners.forEach((l) => l(event)) };
}

// As much of the VS Code API as the extension uses, recording what it is asked to do.
function fakeVscode(settings: Record<string, unknown>) {
  const commands = new Map<string, (...args: any[]) => any>();
  const posted: any[] = [];
  const shown: { file: string; line: number }[] = [];
  const textChanged = emitter(), selectionChanged = emitter(), webviewMessage = emitter(), disposed = emitter();
  const documents: any[] = [];
  const documentOf = (file: string, text?: string) => {
    let doc = documents.find((d) => d.uri.fsPath === file);
    if (!doc) {
      doc = { uri: { fsPath: file }, text: text ?? fs.readFileSync(file, "utf8"), getText: () => doc.text };
      documents.push(doc);
    }
    return doc;
  };
  class Position {
    constructor(readonly line: number, readonly character: number) {}
  }
  class Selection {
    constructor(readonly anchor: Position, readonly active: Position) {}
  }
  class Range {
    constructor(readonly start: Position, readonly end: Position) {}
  }
  const api = {
    ViewColumn: { One: 1, Beside: -2 },
    TextEditorRevealType: { InCenterIfOutsideViewport: 2 },
    Position,
    Selection,
    Range,
    workspace: {
      getConfiguration: () => ({ get: (key: string, fallback: unknown) => settings[key] ?? fallback }),
      textDocuments: documents,
      openTextDocument: async (file: string) => documentOf(file),
      onDidChangeTextDocument: textChanged.on,
    },
    window: {
      activeTextEditor: undefined as any,
      createOutputChannel: () => ({ append() {}, appendLine() {}, dispose() {} }),
      showWarningMessage: async () => undefined,
      showInformationMessage: async () => undefined,
      showQuickPick: async (items: any[]) => items[0],
      createWebviewPanel: () => ({
        webview: {
          html: "",
          cspSource: "vscode-resource:",
          postMessage: async (message: any) => posted.push(message),
          onDidReceiveMessage: webviewMessage.on,
        },
        reveal() {},
        onDidDispose: disposed.on,
        dispose: () => disposed.fire(undefined),
      }),
      showTextDocument: async (document: any) => {
        const editor = {
          document,
          set selection(s: any) {
            shown.push({ file: document.uri.fsPath, line: s.active.line });
          },
          revealRange() {},
        };
        return editor;
      },
      onDidChangeTextEditorSelection: selectionChanged.on,
    },
    commands: {
      registerCommand: (name: string, run: (...args: any[]) => any) => {
        commands.set(name, run);
        return { dispose: () => commands.delete(name) };
      },
    },
  };
  return { api, commands, posted, shown, documentOf, textChanged, selectionChanged, webviewMessage };
}

function loadExtension(api: unknown) {
  const loader = Module as unknown as { _load(request: string, ...rest: unknown[]): unknown };
  const original = loader._load;
  loader._load = function (request: string, ...rest: unknown[]) {
    return request === "vscode" ? api : original.call(this, request, ...rest);
  };
  try {
    const file = require.resolve("../src/extension");
    delete require.cache[file];
    return require(file) as typeof import("../src/extension");
  } finally {
    loader._load = original;
  }
}

async function until(test: () => boolean, what: string) {
  for (let i = 0; i < 500 && !test(); ++i) await new Promise((resolve) => setTimeout(resolve, 20));
  assert.ok(test(), what);
}

test("the extension previews a unit's form through the configured service", { skip: skipWithoutService }, async () => {
  const { folder, form, unit } = project(true);
  const vscode = fakeVscode({ vclloupePath: program("vclloupe"), debounceMs: 50 });
  const extension = loadExtension(vscode.api);
  const subscriptions: { dispose(): void }[] = [];
  extension.activate({ subscriptions } as any);
  assert.deepEqual([...vscode.commands.keys()].sort(), ["loupe.goToHandler", "loupe.openPreview", "loupe.switchLook"]);

  // From the unit: the form beside it, as the editor holds it.
  vscode.api.window.activeTextEditor = { document: vscode.documentOf(unit), selection: { active: { line: 0 } } };
  await vscode.commands.get("loupe.openPreview")!();
  const forms = () => vscode.posted.filter((m) => m.type === "form");
  assert.equal(forms().length, 1);
  assert.ok(forms()[0].result.created);

  // Typing in the form's editor: the preview follows.
  const formDocument = vscode.documentOf(form);
  formDocument.text = formText(116, "Typed");
  vscode.textChanged.fire({ document: formDocument });
  await until(() => forms().length === 2, "the preview follows the text");
  const button = forms()[1].result.controls.find((c: any) => c.name === "Button1");
  assert.equal(button.rect.x, forms()[0].result.controls.find((c: any) => c.name === "Button1").rect.x + 100);

  // The caret on the button's caption frames it.
  vscode.selectionChanged.fire({ textEditor: { document: formDocument }, selections: [{ active: { line: 17 } }] });
  await until(() => vscode.posted.some((m) => m.type === "frame" && m.rect?.x === button.rect.x), "the frame");

  // A click on the button reveals its declaration; its handler opens the unit at the method.
  vscode.webviewMessage.fire({ type: "click", x: button.rect.x + 3, y: button.rect.y + 3 });
  await until(() => vscode.shown.length === 1, "the declaration revealed");
  assert.deepEqual(vscode.shown[0], { file: form, line: 12 });
  await until(() => vscode.posted.some((m) => m.type === "events"), "the handlers offered");
  vscode.webviewMessage.fire({ type: "goToHandler", index: 0 });
  await until(() => vscode.shown.length === 2, "the handler opened");
  assert.deepEqual(vscode.shown[1], { file: unit, line: 13 });

  // The look switch.
  vscode.webviewMessage.fire({ type: "switchLook" });
  await until(() => forms().length === 3, "the other look");
  assert.equal(forms()[2].result.look, "designtime");

  subscriptions.forEach((s) => s.dispose());
  await extension.deactivate();
  fs.rmSync(folder, { recursive: true, force: true });
});

test("a file without a form opens no preview", () => {
  const { folder, unit } = project(false);
  const vscode = fakeVscode({});
  const extension = loadExtension(vscode.api);
  extension.activate({ subscriptions: [] } as any);
  vscode.api.window.activeTextEditor = { document: vscode.documentOf(unit) };
  return Promise.resolve(vscode.commands.get("loupe.openPreview")!()).then((preview) => {
    assert.equal(preview, undefined);
    assert.equal(vscode.posted.length, 0);
    fs.rmSync(folder, { recursive: true, force: true });
  });
});
