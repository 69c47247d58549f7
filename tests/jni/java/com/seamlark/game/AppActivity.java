package com.seamlark.game;

import com.seamlark.hosttest.HostRecord;

/** The host activity's static methods, as the game reaches them. It lacks mainScreenTrue on
 *  purpose: the game must skip that call. */
public class AppActivity {
    public static AppActivity showMore() { HostRecord.call("showMore"); return null; }
    public static AppActivity hideMore() { HostRecord.call("hideMore"); return null; }
    public static AppActivity mainScreenFalse() { HostRecord.call("mainScreenFalse"); return null; }
    public static AppActivity getInstance() { HostRecord.call("getInstance"); return null; }
    public static void call_multilang(String n) { HostRecord.call("call_multilang " + n); }
}
