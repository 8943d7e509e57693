// Entry point called by the drawing host; filled in with the plug-in shell.
extern "C" int lumviraarxPlaceholder() { return 0; }
