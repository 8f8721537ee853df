package com.tinyclinic.game;

/** The one call from the Java side back into the game: the album save's outcome. */
public final class PubShareService {
    private PubShareService() {}

    /**
     * Reports a saveToAlbumWithFile request: nonzero when the picture is in the
     * album, 0 when not. Any thread; the game applies it on its next frame.
     */
    public static native void pictureDidSave(int saved);
}
