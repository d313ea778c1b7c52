"""Our own generator of the game's asset set: pictures, atlases, particles, sounds, dictionary."""
