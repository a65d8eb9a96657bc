// The panel's page: the form's picture, the frame of the control the caret is on, the handlers of
// the control clicked, and the look switch. It talks to the extension by messages only.

export function webviewHtml(cspSource: string): string {
  const nonce = Array.from({ length: 24 }, () => Math.floor(Math.random() * 36).toString(36)).join("");
  return `<!DOCTYPE html>
<html><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; img-src data: ${cspSource}; style-src 'unsafe-inline'; script-src 'nonce-${nonce}';">
<style>
  body { margin: 0; padding: 8px; font-family: var(--vscode-font-family); color: var(--vscode-foreground); }
  #bar { margin-bottom: 6px; display: flex; gap: 8px; align-items: center; }
  #stage { position: relative; display: inline-block; }
  #form { display: block; cursor: pointer; image-rendering: pixelated; }
  #frame { position: absolute; border: 2px dashed #1e90ff; pointer-events: none; display: none; }
  #events button { margin: 2px; }
  #errors { color: var(--vscode-errorForeground); white-space: pre-wrap; }
</style></head>
<body>
<div id="bar"><button id="look">RT</button><span id="title"></span></div>
<div id="stage"><img id="form" alt=""><div id="frame"></div></div>
<div id="events"></div>
<div id="errors"></div>
<script nonce="${nonce}">
  const vscode = acquireVsCodeApi();
  const img = document.getElementById("form"), frame = document.getElementById("frame");
  const events = document.getElementById("events"), errors = document.getElementById("errors");
  const look = document.getElementById("look"), title = document.getElementById("title");
  look.onclick = () => vscode.postMessage({ type: "switchLook" });
  img.onclick = (e) => {
    const sx = img.naturalWidth / img.clientWidth, sy = img.naturalHeight / img.clientHeight;
    vscode.postMessage({ type: "click", x: Math.floor(e.offsetX * sx), y: Math.floor(e.offsetY * sy) });
  };
  function showFrame(r) {
    if (!r) { frame.style.display = "none"; return; }
    const s = img.clientWidth / (img.naturalWidth || 1);
    Object.assign(frame.style, { display: "block", left: r.x * s - 2 + "px", top: r.y * s - 2 + "px",
                                 width: r.width * s + "px", height: r.height * s + "px" });
  }
  window.addEventListener("message", ({ data }) => {
    if (data.type === "form") {
      const r = data.result;
      look.textContent = r.look === "runtime" ? "RT" : "DT";
      title.textContent = r.fileName.split(/[\\\\/]/).pop();
      if (r.png) img.src = "data:image/png;base64," + r.png;
      errors.textContent = [r.failure, ...r.errors, ...r.missing].filter(Boolean).join("\\n");
    } else if (data.type === "frame") {
      showFrame(data.rect);
    } else if (data.type === "events") {
      events.replaceChildren();
      const c = data.control;
      const head = document.createElement("div");
      head.textContent = c.name + " (" + c.className + ")";
      events.append(head);
      (c.events || []).forEach((ev, index) => {
        const b = document.createElement("button");
        b.textContent = "Go to handler: " + ev.event + " = " + ev.handler;
        b.onclick = () => vscode.postMessage({ type: "goToHandler", index });
        events.append(b);
      });
    } else if (data.type === "error") {
      errors.textContent = data.message;
    }
  });
</script></body></html>`;
}
