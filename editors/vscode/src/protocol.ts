// The shapes of the preview service's answers (docs/preview-protocol.md).

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface EventRef {
  event: string; // "OnClick"
  handler: string; // "Button1Click"
  file?: string; // eventsAt: the unit that holds the method
  line?: number | null; // eventsAt: its line, from 0; null when the unit lacks it
  info?: string;
}

export interface Control {
  name: string;
  className: string;
  rect: Rect;
  line: number | null;
  endLine: number | null;
  events: EventRef[];
}

export interface RenderResult {
  fileName: string;
  look: "runtime" | "designtime";
  created: boolean;
  failure?: string;
  errors: string[];
  missing: string[];
  png?: string;
  width?: number;
  height?: number;
  scale: number;
  version?: number | string;
  controls: Control[];
  unit: string;
}

export interface ControlAt {
  name: string;
  className: string;
  rect: Rect | null;
  line: number | null;
  endLine?: number | null;
  events?: EventRef[];
}
