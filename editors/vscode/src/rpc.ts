// The client side of the preview service (`vclloupe --serve`, `fmxloupe --serve`): JSON-RPC 2.0
// framed as the Language Server Protocol frames it. Nothing here knows VS Code.

import { ChildProcess, spawn } from "node:child_process";

export interface RpcErrorObject {
  code: number;
  message: string;
}

export class RpcError extends Error {
  constructor(readonly code: number, message: string) {
    super(message);
  }
}

// The error code of a change that a later one superseded: its answer is no longer wanted.
export const kSuperseded = -32800;

export function frame(message: unknown): Buffer {
  const body = Buffer.from(JSON.stringify(message), "utf8");
  return Buffer.concat([Buffer.from(`Content-Length: ${body.length}\r\n\r\n`, "ascii"), body]);
}

// Splits the service's output into messages.
export class FrameReader {
  private buffer = Buffer.alloc(0);

  feed(chunk: Buffer): unknown[] {
    this.buffer = Buffer.concat([this.buffer, chunk]);
    const messages: unknown[] = [];
    for (;;) {
      const end = this.buffer.indexOf("\r\n\r\n");
      if (end < 0) return messages;
      const match = /content-length:\s*(\d+)/i.exec(this.buffer.subarray(0, end).toString("ascii"));
      if (!match) {
        this.buffer = this.buffer.subarray(end + 4); // not a header of ours: passed over
        continue;
      }
      const length = Number(match[1]);
      if (this.buffer.length < end + 4 + length) return messages;
      messages.push(JSON.parse(this.buffer.subarray(end + 4, end + 4 + length).toString("utf8")));
      this.buffer = this.buffer.subarray(end + 4 + length);
    }
  }
}

// What the controller asks of a service; the real one is PreviewClient.
export interface PreviewService {
  request<T = unknown>(method: string, params?: object): Promise<T>;
}

export class PreviewClient implements PreviewService {
  private readonly reader = new FrameReader();
  private readonly pending = new Map<number, { resolve(v: unknown): void; reject(e: Error): void }>();
  private nextId = 0;
  private exited = false;
  readonly exit: Promise<number | null>;

  private constructor(private readonly process: ChildProcess) {
    process.stdout!.on("data", (chunk: Buffer) => {
      for (const message of this.reader.feed(chunk)) this.dispatch(message as Record<string, unknown>);
    });
    this.exit = new Promise((resolve) => {
      process.on("exit", (code) => {
        this.exited = true;
        for (const waiting of this.pending.values()) waiting.reject(new RpcError(-32099, "the preview service ended"));
        this.pending.clear();
        resolve(code);
      });
      process.on("error", (error) => {
        this.exited = true;
        for (const waiting of this.pending.values()) waiting.reject(error);
        this.pending.clear();
        resolve(null);
      });
    });
    process.stdin!.on("error", () => undefined); // a service that is gone rejects through exit
  }

  // Starts `program --serve`; QT_QPA_PLATFORM is left to the service, which runs headless.
  static start(program: string, stderr?: (text: string) => void): PreviewClient {
    const child = spawn(program, ["--serve"], { stdio: ["pipe", "pipe", "pipe"] });
    child.stderr!.on("data", (chunk: Buffer) => stderr?.(chunk.toString("utf8")));
    return new PreviewClient(child);
  }

  get running(): boolean {
    return !this.exited;
  }

  request<T = unknown>(method: string, params: object = {}): Promise<T> {
    if (this.exited) return Promise.reject(new RpcError(-32099, "the preview service ended"));
    const id = ++this.nextId;
    return new Promise<T>((resolve, reject) => {
      this.pending.set(id, { resolve: resolve as (v: unknown) => void, reject });
      this.process.stdin!.write(frame({ jsonrpc: "2.0", id, method, params }));
    });
  }

  notify(method: string, params: object = {}): void {
    if (!this.exited) this.process.stdin!.write(frame({ jsonrpc: "2.0", method, params }));
  }

  // shutdown, exit, and the end of the service's input.
  async stop(): Promise<number | null> {
    if (!this.exited) {
      try {
        await this.request("shutdown");
        this.notify("exit");
      } catch {
        // already gone
      }
      this.process.stdin!.end();
    }
    return this.exit;
  }

  private dispatch(message: Record<string, unknown>): void {
    const waiting = this.pending.get(message.id as number);
    if (!waiting) return;
    this.pending.delete(message.id as number);
    const error = message.error as RpcErrorObject | undefined;
    if (error) waiting.reject(new RpcError(error.code, error.message));
    else waiting.resolve(message.result);
  }
}
