// What the preview does, apart from VS Code: it follows the form text (debounced), switches the
// look, turns a click into the control's declaration and its handlers, and the caret into the frame
// of the control declared there. The extension gives it the editor (EditorHost) and the panel
// (PreviewView); the service is the real `--serve` process.

import * as fs from "node:fs";
import * as path from "node:path";
import { ControlAt, EventRef, Rect, RenderResult } from "./protocol";
import { PreviewService, RpcError, kSuperseded } from "./rpc";

export interface PreviewView {
  showForm(result: RenderResult): void;
  showFrame(rect: Rect | null): void;
  showEvents(control: ControlAt): void;
  showError(message: string): void;
}

export interface EditorHost {
  // Selects line (from 0) of file, the form text, and scrolls it into view.
  revealLine(file: string, line: number): void;
  // Opens file (a unit) at line, the handler's method.
  openAt(file: string, line: number): void;
}

export type Look = "runtime" | "designtime";

export interface ControllerOptions {
  debounceMs: number;
  look: Look;
  scale: number;
}

// The form file that belongs to file: itself for a form, the one beside a unit (.pas, .cpp, .h).
export function formOf(file: string): string | undefined {
  const extension = path.extname(file).toLowerCase();
  if (extension === ".dfm" || extension === ".fmx") return file;
  if (![".pas", ".cpp", ".h", ".hpp"].includes(extension)) return undefined;
  const stem = file.slice(0, file.length - extension.length);
  return [".dfm", ".fmx"].map((e) => stem + e).find((candidate) => fs.existsSync(candidate));
}

// Which program serves a form: fmxloupe for .fmx, vclloupe for the rest.
export function programFor(form: string, paths: { vclloupe: string; fmxloupe: string }): string {
  return path.extname(form).toLowerCase() === ".fmx" ? paths.fmxloupe : paths.vclloupe;
}

export class PreviewController {
  private timer: ReturnType<typeof setTimeout> | undefined;
  private version = 0;
  private last: RenderResult | undefined;
  private events: ControlAt | undefined;
  look: Look;

  constructor(
    private readonly service: PreviewService,
    private readonly view: PreviewView,
    private readonly host: EditorHost,
    readonly form: string,
    private readonly options: ControllerOptions,
  ) {
    this.look = options.look;
  }

  get shown(): RenderResult | undefined {
    return this.last;
  }

  // The form with the text the editor holds (unsaved changes too).
  async open(text: string): Promise<void> {
    await this.render("open", { text, fileName: this.form, look: this.look, scale: this.options.scale });
  }

  // A change of the text: rendered once the typing pauses.
  textChanged(text: string): void {
    if (this.timer) clearTimeout(this.timer);
    this.timer = setTimeout(() => {
      this.timer = undefined;
      void this.render("change", { text, version: ++this.version });
    }, this.options.debounceMs);
  }

  // Whether a change waits for the typing to pause.
  get waiting(): boolean {
    return this.timer !== undefined;
  }

  async switchLook(): Promise<void> {
    this.look = this.look === "runtime" ? "designtime" : "runtime";
    await this.render("change", { look: this.look });
  }

  // A click on the picture (its pixels): the control's declaration in the form text, and its
  // handlers offered in the panel.
  async clicked(x: number, y: number): Promise<ControlAt | null> {
    const control = await this.ask<ControlAt | null>("eventsAt", { x, y });
    if (!control) return null;
    this.events = control;
    if (control.line !== null && control.line !== undefined) this.host.revealLine(this.form, control.line);
    this.view.showFrame(control.rect);
    this.view.showEvents(control);
    return control;
  }

  // "Go to handler": the unit at the method of the clicked control's index-th event.
  goToHandler(index: number): EventRef | undefined {
    const event = this.events?.events?.[index];
    if (!event) return undefined;
    if (event.file && event.line !== null && event.line !== undefined) this.host.openAt(event.file, event.line);
    else this.view.showError(event.info ?? `${event.handler}: no method found`);
    return event;
  }

  // The caret on line of the form text: the control declared there framed.
  async caretMoved(line: number): Promise<ControlAt | null> {
    const control = await this.ask<ControlAt | null>("objectAt", { line });
    this.view.showFrame(control?.rect ?? null);
    return control;
  }

  private async render(method: "open" | "change", params: object): Promise<void> {
    try {
      const result = await this.service.request<RenderResult>(method, params);
      this.last = result;
      this.view.showForm(result);
    } catch (error) {
      if (error instanceof RpcError && error.code === kSuperseded) return; // a later text is on its way
      this.view.showError(error instanceof Error ? error.message : String(error));
    }
  }

  private async ask<T>(method: string, params: object): Promise<T | null> {
    try {
      return await this.service.request<T>(method, params);
    } catch (error) {
      this.view.showError(error instanceof Error ? error.message : String(error));
      return null;
    }
  }
}
