// The runner's --dump: the running scene's node tree as transcript lines a script can read.
#pragma once

#include "app/Transcript.h"

namespace engine {
class Scene;
}

/// One `node` line per node of the scene's tree, depth first, children in draw order, hidden nodes
/// too: `DEPTH CLASS tag=N x=X y=Y sx=SX sy=SY rot=R vis=0|1 z=LOCAL gz=GLOBAL op=OPACITY
/// actions=N`, then `img="..."` for an image node or button, `text="..."` for a label, then the
/// node's own dump fields; a board (swipe or tap) adds `mode=CODE size=N level=L moves=M done=0|1`
/// (its HUD's move count, whether its road is done). x and y are the node's position in world
/// coordinates. A transition's outgoing and incoming scenes follow it as its children. `node none`
/// when no scene runs.
void dumpScene(const engine::Scene* scene, Transcript& transcript);
