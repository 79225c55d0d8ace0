#pragma once

// From the first call on, every commit on every connection, whether of a transaction or of a
// single statement, tells the engine that the data folder changed, so a copy kept elsewhere
// (the browser's) follows it. Call before opening a connection; later calls do nothing, and
// so does every call where no copy is kept.
void watchCommits();
