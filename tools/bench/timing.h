#pragma once

#include <functional>
#include <vector>

// Runs a message loop until nothing, painting included, is waiting.
void HandleWaitingMessages();

// How long `work` takes.
double Milliseconds(const std::function<void()>& work);

// Gets ready, does a piece of work once, and answers how many milliseconds the work alone took.
using Trial = std::function<double()>;

// The best time of each trial. They take turns, so that whatever else the machine is doing slows them alike.
std::vector<double> BestTimes(int rounds, const std::vector<Trial>& trials);
