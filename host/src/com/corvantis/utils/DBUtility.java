package com.corvantis.utils;

import com.corvantis.host.HostConfig;
import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/**
 * The progress database file. The host only places it: it copies the package's empty
 * template into the data directory on first run and never opens it.
 */
public final class DBUtility {
    /** The template's place inside the application package. */
    public static final String TEMPLATE = "db/progress.sqlite";
    /** The database's name in the data directory. */
    public static final String FILE_NAME = "progress.sqlite";

    private DBUtility() {}

    /** Absolute path of the progress database, or null when it neither exists nor can be made. */
    public static String getDBFile() {
        Path file = ensureFile(HostConfig.dataDir(), HostConfig.packageDir());
        return file == null ? null : file.toString();
    }

    /**
     * The database in `dataDir`, copied from the template in `packageDir` when missing;
     * null when it is missing and cannot be copied.
     */
    public static Path ensureFile(Path dataDir, Path packageDir) {
        Path file = dataDir.resolve(FILE_NAME).toAbsolutePath();
        if (Files.isRegularFile(file)) {
            return file;
        }
        Path template = packageDir.resolve(TEMPLATE);
        if (Files.exists(template) && !Files.isRegularFile(template)) {
            // a copy from a FIFO would wait for a writer forever
            System.err.println("hidden-objects: no progress database: " + template
                    + " is not a regular file");
            return null;
        }
        try {
            Files.createDirectories(file.getParent());
            // copy beside it, then move into place: a half-copied file is never taken as the
            // database
            Path partial = Files.createTempFile(file.getParent(), FILE_NAME, ".part");
            try {
                Files.copy(template, partial, StandardCopyOption.REPLACE_EXISTING);
                Files.move(partial, file);
            } catch (FileAlreadyExistsException e) {
                // another host process placed it first: theirs is as good as ours
            } finally {
                Files.deleteIfExists(partial);
            }
            return file;
        } catch (IOException e) {
            System.err.println("hidden-objects: no progress database: " + e.getMessage());
            return null;
        }
    }
}
