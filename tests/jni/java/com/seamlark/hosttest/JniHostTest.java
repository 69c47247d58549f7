package com.seamlark.hosttest;

import com.seamlark.engine.EngineRenderer;
import com.seamlark.game.AndroidJNI;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Comparator;
import java.util.stream.Stream;

/** Plays the Android host against the game's library: loads it, starts the game on a surface,
 *  drives frames, touches, the back key, pause and resume, sends the bridge's callbacks (the
 *  view squeeze from a thread of its own) and checks what the host was asked. */
public final class JniHostTest {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    private static void frames(int n) {
        for (int i = 0; i < n; i++) EngineRenderer.nativeRender();
    }

    private static void clearFolder(String dir) throws IOException {
        Path root = Paths.get(dir);
        if (!Files.exists(root)) return;
        try (Stream<Path> walk = Files.walk(root)) {
            walk.sorted(Comparator.reverseOrder()).filter(p -> !p.equals(root)).forEach(p -> p.toFile().delete());
        }
    }

    public static void main(String[] args) throws Exception {
        clearFolder(System.getenv("SEAMLARK_WRITABLE_FOLDER"));
        // A stored name of odd bytes (not UTF-8, and a character beyond the basic plane): the
        // launch's clean-up loop logs it, and the host's log must get it as a valid string (the
        // engine's log writes the malformed bytes as \xNN, the good character as it is).
        Files.createDirectories(Paths.get(System.getenv("SEAMLARK_WRITABLE_FOLDER")));
        Files.write(Paths.get(System.getenv("SEAMLARK_WRITABLE_FOLDER"), "UserDefault.store"), new byte[] {
            's', 'e', 'a', 'm', 'l', 'a', 'r', 'k', '-', 's', 't', 'o', 'r', 'e', ' ', '1', '\n',
            'i', ' ', 'S', 'p', 'i', 'n', 'e', 'R', 'e', 's', 'e', 't', 'D', 'a', 't', 'a', ' ', '1', '0', '0', '0', '\n',
            's', ' ', '1', '0', '0', '0', ' ', 'o', 'd', 'd', (byte) 0xff, (byte) 0xc0, (byte) 0x80,
            (byte) 0xf0, (byte) 0x9f, (byte) 0x98, (byte) 0x80, '\n',
            'e', 'n', 'd', ' ', '2', '\n'});
        System.loadLibrary("seamlark_jni");

        // The surface is created: the game launches and tells the host its language once.
        EngineRenderer.nativeInit(1280, 800);
        check(HostRecord.calls("call_multilang 10") == 1, "the launch tells the host 10 once");
        check(HostRecord.lines("odd\\xff\\xc0\\x80\uD83D\uDE00") == 1, "odd bytes reach the host's log as a valid string");
        frames(120);  // the splash, then the title
        check(HostRecord.linesStartingWith("trace scene ") >= 2, "the splash and the title came on screen");
        check(HostRecord.calls("hideMore") >= 1, "the more-games button was hidden");
        check(HostRecord.linesStartingWith("JNI: no static method mainScreenTrue") >= 1,
              "a method the host lacks is logged");
        check(HostRecord.allCalls().stream().noneMatch(c -> c.startsWith("mainScreenTrue")),
              "and skipped");

        // The host's own thread squeezes the view.
        Thread host = new Thread(() -> {
            AndroidJNI.ScaleMyView("-90");
            AndroidJNI.ScaleMyView("abc");
        });
        host.start();
        host.join();
        check(HostRecord.lines("-90 View Scale") == 1, "ScaleMyView -90 from another thread");
        check(HostRecord.lines("0 View Scale") == 1, "ScaleMyView abc reads as 0");
        frames(2);

        AndroidJNI.saveShareCallback();
        check(HostRecord.lines("Save Share New Call Back") == 1, "share done is logged");
        AndroidJNI.isAdColonyAdAvailable();
        check(HostRecord.lines("MessageBox: AdColony ad Available: AdColony ad Available") == 1,
              "reward video available shows its message");
        AndroidJNI.AdColonyVideoShown();
        check(HostRecord.lines("MessageBox: AdColony Video Compelte: AdColony Video Compelte") == 1,
              "reward video shown shows its message");

        // Touches and the back key reach the engine; pause and resume reach the delegate.
        EngineRenderer.nativeTouchesBegin(1, 100f, 100f);
        frames(1);
        EngineRenderer.nativeTouchesMove(1, 120f, 110f);
        EngineRenderer.nativeTouchesEnd(1, 120f, 110f);
        frames(1);
        check(EngineRenderer.nativeKeyDown(4), "the back key is taken");
        check(!EngineRenderer.nativeKeyDown(24), "other keys are not");
        frames(1);
        EngineRenderer.nativeOnPause();
        check(HostRecord.lines("trace audio music pause") == 1, "pause pauses the music");
        frames(3);
        EngineRenderer.nativeOnResume();
        check(HostRecord.lines("trace audio music resume") == 1, "resume with music on resumes it");

        // The surface is re-created: nothing restarts, the engine says it is back once.
        long scenesBefore = HostRecord.linesStartingWith("trace scene ");
        long languageBefore = HostRecord.calls("call_multilang 10");
        EngineRenderer.nativeInit(1280, 800);
        frames(5);
        check(HostRecord.calls("call_multilang 10") == languageBefore, "a second init does not launch again");
        check(HostRecord.lines("trace notify event_come_to_foreground") == 1, "it posts event_come_to_foreground once");
        check(HostRecord.linesStartingWith("trace scene ") == scenesBefore, "the running scene goes on");

        System.out.println(failures == 0 ? "all passed" : failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
