package com.seamlark.hosttest;

import java.util.ArrayList;
import java.util.List;

/** What the stand-in host was asked and what the engine logged, in order, from any thread. */
public final class HostRecord {
    private static final List<String> calls = new ArrayList<>();
    private static final List<String> log = new ArrayList<>();

    private HostRecord() {}

    public static synchronized void call(String what) { calls.add(what); }
    public static synchronized void log(String line) { log.add(line); }

    public static synchronized long calls(String what) { return calls.stream().filter(what::equals).count(); }
    public static synchronized long lines(String line) { return log.stream().filter(line::equals).count(); }
    public static synchronized long linesStartingWith(String prefix) {
        return log.stream().filter(l -> l.startsWith(prefix)).count();
    }
    public static synchronized List<String> allCalls() { return new ArrayList<>(calls); }
}
