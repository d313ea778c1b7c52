// The engine's GL surface view: only its multi-touch switch is reached from native code.
package org.marbelquist.engine;

import org.marbelquist.game.CallRecord;

public final class GameSurfaceView {
    private GameSurfaceView() {}

    public static void multitouchon() { CallRecord.add("GameSurfaceView", "multitouchon"); }
    public static void multitouchoff() { CallRecord.add("GameSurfaceView", "multitouchoff"); }
}
