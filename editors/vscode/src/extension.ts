// The VS Code side: a preview panel beside the editor of a form (or its unit), fed by the real
// preview service of vclloupe or fmxloupe, started from the configured path.

import * as vscode from "vscode";
import { PreviewController, formOf, programFor } from "./controller";
import { ControlAt, Rect, RenderResult } from "./protocol";
import { PreviewClient } from "./rpc";
import { webviewHtml } from "./webview";

interface Preview {
  panel: vscode.WebviewPanel;
  client: PreviewClient;
  controller: PreviewController;
}

const previews = new Map<string, Preview>(); // by form file

function settings() {
  const config = vscode.workspace.getConfiguration("loupe");
  return {
    vclloupe: config.get<string>("vclloupePath", "vclloupe"),
    fmxloupe: config.get<string>("fmxloupePath", "fmxloupe"),
    debounceMs: config.get<number>("debounceMs", 300),
    look: config.get<"runtime" | "designtime">("look", "runtime"),
    scale: config.get<number>("scale", 1),
  };
}

function documentOf(form: string): vscode.TextDocument | undefined {
  return vscode.workspace.textDocuments.find((d) => d.uri.fsPath === form);
}

async function openPreview(output: vscode.OutputChannel): Promise<Preview | undefined> {
  const editor = vscode.window.activeTextEditor;
  const form = editor && formOf(editor.document.uri.fsPath);
  if (!form) {
    void vscode.window.showWarningMessage("Loupe: no .dfm or .fmx form belongs to this file.");
    return undefined;
  }
  const existing = previews.get(form);
  if (existing?.client.running) {
    existing.panel.reveal(vscode.ViewColumn.Beside, true);
    return existing;
  }
  existing?.panel.dispose(); // its service ended: the command starts it anew

  const options = settings();
  const program = programFor(form, options);
  const client = PreviewClient.start(program, (text) => output.append(text));
  const panel = vscode.window.createWebviewPanel(
    "loupe.preview",
    `Preview ${form.split(/[\\/]/).pop()}`,
    { viewColumn: vscode.ViewColumn.Beside, preserveFocus: true },
    { enableScripts: true, retainContextWhenHidden: true },
  );
  panel.webview.html = webviewHtml(panel.webview.cspSource);
  const post = (message: object) => void panel.webview.postMessage(message);
  const controller = new PreviewController(
    client,
    {
      showForm: (result: RenderResult) => post({ type: "form", result }),
      showFrame: (rect: Rect | null) => post({ type: "frame", rect }),
      showEvents: (control: ControlAt) => post({ type: "events", control }),
      showError: (message: string) => {
        output.appendLine(message);
        post({ type: "error", message });
      },
    },
    {
      revealLine: (file, line) => void revealLine(file, line),
      openAt: (file, line) => void revealLine(file, line, vscode.ViewColumn.One),
    },
    form,
    options,
  );
  const preview: Preview = { panel, client, controller };
  previews.set(form, preview);
  panel.webview.onDidReceiveMessage((message: { type: string; x?: number; y?: number; index?: number }) => {
    if (message.type === "click") void controller.clicked(message.x ?? 0, message.y ?? 0);
    else if (message.type === "goToHandler") controller.goToHandler(message.index ?? 0);
    else if (message.type === "switchLook") void controller.switchLook();
  });
  panel.onDidDispose(() => {
    previews.delete(form);
    void client.stop();
  });
  void client.exit.then((code) => {
    if (previews.get(form) === preview)
      post({
        type: "error",
        message: `${program} --serve ended (exit code ${code}); check loupe.vclloupePath and loupe.fmxloupePath, then run "Loupe: Open Form Preview" again`,
      });
  });
  const document = documentOf(form) ?? (await vscode.workspace.openTextDocument(form));
  await controller.open(document.getText());
  return preview;
}

async function revealLine(file: string, line: number, column?: vscode.ViewColumn): Promise<void> {
  const document = documentOf(file) ?? (await vscode.workspace.openTextDocument(file));
  const editor = await vscode.window.showTextDocument(document, { viewColumn: column, preserveFocus: false });
  const position = new vscode.Position(line, 0);
  editor.selection = new vscode.Selection(position, position);
  editor.revealRange(new vscode.Range(position, position), vscode.TextEditorRevealType.InCenterIfOutsideViewport);
}

function previewOfActive(): Preview | undefined {
  const file = vscode.window.activeTextEditor?.document.uri.fsPath;
  const form = file && formOf(file);
  return form ? previews.get(form) : previews.values().next().value;
}

export function activate(context: vscode.ExtensionContext): void {
  const output = vscode.window.createOutputChannel("Loupe");
  context.subscriptions.push(
    output,
    vscode.commands.registerCommand("loupe.openPreview", () => openPreview(output)),
    vscode.commands.registerCommand("loupe.switchLook", () => previewOfActive()?.controller.switchLook()),
    vscode.commands.registerCommand("loupe.goToHandler", async () => {
      // The handlers of the control under the caret, or of the one clicked last.
      const preview = previewOfActive();
      const editor = vscode.window.activeTextEditor;
      if (!preview || !editor) return;
      const control = await preview.controller.caretMoved(editor.selection.active.line);
      const rect = control?.rect;
      const at = rect ? await preview.controller.clicked(rect.x + rect.width / 2, rect.y + rect.height / 2) : null;
      const events = at?.events ?? [];
      if (events.length === 0) {
        void vscode.window.showInformationMessage(`Loupe: ${control?.name ?? "nothing"} has no handlers.`);
        return;
      }
      const pick = await vscode.window.showQuickPick(
        events.map((e, index) => ({ label: `${e.event} = ${e.handler}`, index })),
        { placeHolder: `Handlers of ${at?.name}` },
      );
      if (pick) preview.controller.goToHandler(pick.index);
    }),
    vscode.workspace.onDidChangeTextDocument((change) => {
      previews.get(change.document.uri.fsPath)?.controller.textChanged(change.document.getText());
    }),
    vscode.window.onDidChangeTextEditorSelection((change) => {
      const preview = previews.get(change.textEditor.document.uri.fsPath);
      if (preview && !preview.controller.waiting) void preview.controller.caretMoved(change.selections[0].active.line);
    }),
    { dispose: () => previews.forEach((p) => p.panel.dispose()) },
  );
}

export function deactivate(): Promise<unknown> {
  return Promise.all([...previews.values()].map((p) => p.client.stop()));
}
