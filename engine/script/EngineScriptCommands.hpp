#pragma once

namespace eng {

class ScriptCommandRegistry;

/// The engine's own script commands. Coordinates are window points, origin top-left; finger 0
/// is the mouse, finger 1 the mirrored second finger, as the desktop input makes them.
///
/// | command              | arguments               | events and frames                       |
/// |----------------------|-------------------------|-----------------------------------------|
/// | wait N               | N ≥ 0                   | N frames                                |
/// | tap X Y              | numbers                 | finger 0 began, a frame, ended, a frame |
/// | press NAME [N]       | a name, a whole number  | a tap at the centre of the one node on  |
/// |                      |                         | screen of that name or class (and press |
/// |                      |                         | id N): `PressTarget`                    |
/// | press-if NAME [N]    | as press                | as press when one matches; two frames   |
/// |                      |                         | without a touch when none does          |
/// | down/move/up ID X Y  | ID ≥ 0, numbers         | that finger's event, a frame            |
/// | drag X1 Y1 X2 Y2 F   | numbers, F ≥ 1          | finger 0 began at 1, a frame; F frames  |
/// |                      |                         | each moving it a step on the line, the  |
/// |                      |                         | last at 2; ended at 2, a frame          |
/// | pinch CX CY D0 D1 F  | numbers, D ≥ 0, F ≥ 1   | fingers 0 and 1 side by side D0 apart   |
/// |                      |                         | about the centre begin, a frame; F      |
/// |                      |                         | frames spreading them to D1; end, frame |
/// | wheel X Y S          | numbers, S ≠ 0          | |S| desktop wheel notches at the point  |
/// |                      |                         | (positive zooms in), one frame each     |
/// | back, background,    | none                    | the event, a frame                      |
/// | foreground, quit     |                         | (quit also ends the script)             |
/// | lose-context         | none                    | the glue loses and restores the         |
/// |                      |                         | graphics context at once                |
/// | screenshot PATH      | the rest of the line    | a frame, saved as PNG before it is      |
/// |                      |                         | presented                               |
/// | dump PATH            | the rest of the line    | the scene dump, as the last frame left  |
/// |                      |                         | it; no frame                            |
/// | memory PATH          | the rest of the line    | {"residentKb", "textures"}: the resident|
/// |                      |                         | set and the texture cache's count, as   |
/// |                      |                         | JSON; no frame                          |
class EngineScriptCommands {
  public:
    /// Adds every command of the table to `registry`.
    static void addTo(ScriptCommandRegistry& registry);
};

} // namespace eng
