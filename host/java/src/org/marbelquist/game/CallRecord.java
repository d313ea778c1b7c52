// What the game asked of the Java side, in order; the JVM test reads it.
package org.marbelquist.game;

import java.util.ArrayList;
import java.util.List;

public final class CallRecord {
    private static final List<String> calls = new ArrayList<>();

    private CallRecord() {}

    /** Records one call as "Class.method(arg, ...)", texts quoted. */
    public static synchronized void add(String className, String method, Object... args) {
        StringBuilder line = new StringBuilder(className).append('.').append(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) {
                line.append(", ");
            }
            Object arg = args[i];
            line.append(arg instanceof String ? "\"" + arg + "\"" : String.valueOf(arg));
        }
        calls.add(line.append(')').toString());
    }

    /** Returns the calls recorded so far and forgets them. */
    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }
}
