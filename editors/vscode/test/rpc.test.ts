// The framing, and the client on the real service.

import assert from "node:assert/strict";
import { test } from "node:test";
import { FrameReader, PreviewClient, RpcError, frame } from "../src/rpc";
import { formText, program, project, skipWithoutService } from "./support";

test("frames split anywhere come out whole, in order", () => {
  const bytes = Buffer.concat([frame({ id: 1, text: "äöü" }), frame({ id: 2 })]);
  for (let cut = 0; cut <= bytes.length; ++cut) {
    const reader = new FrameReader();
    const got = [...reader.feed(bytes.subarray(0, cut)), ...reader.feed(bytes.subarray(cut))];
    assert.deepEqual(got, [{ id: 1, text: "äöü" }, { id: 2 }], `cut at ${cut}`);
  }
});

test("the client talks to the real service and stops it", { skip: skipWithoutService }, async () => {
  const client = PreviewClient.start(program("vclloupe")!);
  const info = await client.request<{ dialect: string; looks: string[] }>("initialize", { clientInfo: { name: "test" } });
  assert.equal(info.dialect, "VCL");
  assert.deepEqual(info.looks, ["runtime", "designtime"]);
  const { form } = project(false);
  const shown = await client.request<{ created: boolean; png: string }>("open", { text: formText(), fileName: form });
  assert.ok(shown.created);
  assert.ok(Buffer.from(shown.png, "base64").subarray(1, 4).equals(Buffer.from("PNG")));
  await assert.rejects(client.request("nonsense"), (e: RpcError) => e.code === -32601);
  assert.equal(await client.stop(), 0);
  assert.equal(client.running, false);
});

test("a program that is not there ends the client, not the caller", async () => {
  const client = PreviewClient.start("/nonexistent/vclloupe");
  assert.equal(await client.exit, null);
  await assert.rejects(client.request("initialize"));
});
