package com.corvantis.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.List;
import java.util.Optional;

/**
 * Where the window was and how big, kept for the next start: one line "x y width height" (in
 * desktop points) in a file of the data directory. Writes go through a temporary file and a
 * rename, like the user store, so a crash never leaves half a line.
 */
public final class WindowSettings {
    /** A window's top-left corner and size, in desktop points. */
    public record Placement(int x, int y, int width, int height) {}

    private final Path file;

    public WindowSettings(Path file) {
        this.file = file;
    }

    /** The file in the data directory the host uses. */
    public static WindowSettings inDataDir() {
        return new WindowSettings(HostConfig.dataDir().resolve("window.txt"));
    }

    /** The last placement, or nothing when none was kept or the file cannot be read. */
    public Optional<Placement> load() {
        try {
            List<String> lines = Files.readAllLines(file, StandardCharsets.UTF_8);
            if (lines.isEmpty()) {
                return Optional.empty();
            }
            String[] parts = lines.get(0).trim().split(" ");
            if (parts.length != 4) {
                return Optional.empty();
            }
            return Optional.of(
                    new Placement(
                            Integer.parseInt(parts[0]),
                            Integer.parseInt(parts[1]),
                            Integer.parseInt(parts[2]),
                            Integer.parseInt(parts[3])));
        } catch (IOException | RuntimeException e) {
            return Optional.empty();
        }
    }

    /** Keeps `placement` for the next start. */
    public void save(Placement placement) throws IOException {
        Files.createDirectories(file.toAbsolutePath().getParent());
        Path temporary = file.resolveSibling(file.getFileName() + ".tmp");
        String line =
                placement.x() + " " + placement.y() + " " + placement.width() + " "
                        + placement.height() + "\n";
        Files.writeString(temporary, line, StandardCharsets.UTF_8);
        Files.move(
                temporary,
                file,
                StandardCopyOption.REPLACE_EXISTING,
                StandardCopyOption.ATOMIC_MOVE);
    }
}
