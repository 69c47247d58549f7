package com.seamlark.engine;

import com.seamlark.hosttest.HostRecord;

/** The engine's activity in the host: it keeps the engine's log, and has no full-screen advert. */
public class EngineActivity {
    public static void engineLog(String line) { HostRecord.log(line); }
}
