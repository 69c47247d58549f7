"""The picture sources: kit.py (palette and shared shapes), one module of drawings per part of
the game, and table.py, the list of every picture with its size."""
