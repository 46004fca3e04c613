// Keeps a layer without sources of its own a valid library.
