"""Kavosta's asset generator: draws, synthesises and writes Resources/HD."""
