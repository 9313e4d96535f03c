package com.corvantis.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.time.LocalDate;
import java.util.List;
import java.util.Optional;

/**
 * The local leaderboard: the best score with the date it was reached, one line "score date"
 * in a file of the data directory. Writes go through a temporary file and a rename, so a
 * crash never leaves half a line. Thread-safe.
 */
public final class Leaderboard {
    /** One entry: a score and the day it was reached. */
    public record Entry(int score, LocalDate date) {}

    private final Path file;

    public Leaderboard(Path file) {
        this.file = file;
    }

    /** The file in the data directory the host uses. */
    public static Leaderboard inDataDir() {
        return new Leaderboard(HostConfig.dataDir().resolve("leaderboard.txt"));
    }

    /** The best entry, or nothing when none was recorded or the file cannot be read. */
    public synchronized Optional<Entry> best() {
        try {
            List<String> lines = Files.readAllLines(file, StandardCharsets.UTF_8);
            if (lines.isEmpty()) {
                return Optional.empty();
            }
            String[] parts = lines.get(0).trim().split(" ");
            if (parts.length != 2) {
                return Optional.empty();
            }
            return Optional.of(new Entry(Integer.parseInt(parts[0]), LocalDate.parse(parts[1])));
        } catch (IOException | RuntimeException e) {
            return Optional.empty();
        }
    }

    /** Keeps `score` (reached `date`) when it beats the best; true when it was stored. */
    public synchronized boolean record(int score, LocalDate date) throws IOException {
        Optional<Entry> best = best();
        if (best.isPresent() && best.get().score() >= score) {
            return false;
        }
        Files.createDirectories(file.toAbsolutePath().getParent());
        Path temporary = file.resolveSibling(file.getFileName() + ".tmp");
        Files.writeString(temporary, score + " " + date + "\n", StandardCharsets.UTF_8);
        Files.move(
                temporary,
                file,
                StandardCopyOption.REPLACE_EXISTING,
                StandardCopyOption.ATOMIC_MOVE);
        return true;
    }
}
