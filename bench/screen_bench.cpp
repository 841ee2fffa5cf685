// Speed of the screen's heavier operations.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/screen.h"

namespace ringeye {
namespace {

void BM_FloodFillWholeScreen(benchmark::State& state) {
  Screen s;
  s.SetGraphicsMode();
  int colour = 1;
  for (auto _ : state) {
    s.FloodFill(320, 240, colour, 15);
    // Steps through 1, 2, …, 14 and back to 1, never reaching 15, the border colour, so each call
    // fills with a colour other than the one the previous fill left.
    colour = colour % 14 + 1;
  }
}
BENCHMARK(BM_FloodFillWholeScreen);

void BM_LargeEllipse(benchmark::State& state) {
  Screen s;
  s.SetGraphicsMode();
  CircleOptions o;
  o.hasAspect = true;
  o.aspect = 0.9;
  for (auto _ : state) s.DrawCircle(320, 240, 300, 7, o);
}
BENCHMARK(BM_LargeEllipse);

void BM_PrintFullTextScreen(benchmark::State& state) {
  Screen s;
  s.SetGraphicsMode();
  const std::string line(80, 'M');
  for (auto _ : state) {
    // Thirty rows of 80 characters, each row placed at column 1 before it is printed.
    for (int row = 1; row <= 30; ++row) {
      s.SetTextPosition(row, 1);
      s.PrintText(line);
    }
  }
}
BENCHMARK(BM_PrintFullTextScreen);

}  // namespace
}  // namespace ringeye
