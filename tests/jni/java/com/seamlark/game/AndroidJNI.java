package com.seamlark.game;

import com.seamlark.hosttest.HostRecord;

/** The host's bridge class: the share method and the four natives the game implements. */
public class AndroidJNI {
    public static void SaveImageAndroidJNI(String name) { HostRecord.call("SaveImageAndroidJNI " + name); }

    public static native void ScaleMyView(String percent);
    public static native void saveShareCallback();
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
}
