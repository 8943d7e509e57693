// implemented with the text layer
