// The application object and start-up land here.
